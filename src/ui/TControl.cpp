/*
 * Base control that records its parent, joins the parent's child list and wraps one Qt widget
 * handed in by the subclass. Geometry, font, colours, visibility and anchors are read and written
 * straight on that widget. Destruction removes the children newest first, silencing each with
 * Desarma before deleting it, then unlinks the control from its parent and deletes the widget. The
 * widget's destroyed signal clears the pointer if Qt deletes the widget first. An anchor helper
 * exists only while the mask differs from left plus top and the widget has a parent widget.
 */
#include "ui/TControl.h"

#include "ui/Anclas.h"
#include "ui/Colores.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>

TControl::TControl() = default;

TControl::TControl(TControl* oParent) : padre_(oParent) {
    if (padre_) {
        padre_->hijos_.push_back(this);
    }
}

TControl::~TControl() {
    // The anchor helper is made from this widget, so it is dropped before the widget is deleted
    // below.
    anclas_.reset();
    // Children first (each takes its own widget), newest first.
    std::vector<TControl*> hijos = std::move(hijos_);
    for (auto hijo = hijos.rbegin(); hijo != hijos.rend(); ++hijo) {
        (*hijo)->padre_ = nullptr;
        (*hijo)->Desarma();
        delete *hijo;
    }
    if (padre_) {
        padre_->Olvida(this);
    }
    delete widget_;
}

void TControl::Desarma() {
    // The flag and the signal block spread down the whole subtree. Qt still emits destroyed while
    // signals are blocked, so Envuelve's handler keeps working.
    desarmado_ = true;
    if (widget_) {
        widget_->blockSignals(true);
    }
    for (TControl* hijo : hijos_) {
        hijo->Desarma();
    }
}

void TControl::Olvida(TControl* hijo) {
    // Erase-remove drops every occurrence; a control that is not in the list leaves it unchanged.
    hijos_.erase(std::remove(hijos_.begin(), hijos_.end(), hijo), hijos_.end());
}

QWidget* TControl::ClientePadre() const {
    // A control without a parent gets null, so its widget becomes a top-level window.
    return padre_ ? padre_->Cliente() : nullptr;
}

void TControl::Envuelve(QWidget* widget) {
    widget_ = widget;
    // Should Qt destroy the widget first (its Qt parent went away), forget it.
    QObject::connect(widget, &QObject::destroyed, widget, [this] { widget_ = nullptr; });
}

void TControl::Create() {
    // Visibility is applied only once the layout is done, and only to controls with a parent; a
    // parentless control's widget is left as it is.
    if (widget_ && padre_) {
        widget_->setVisible(visible_);
    }
}

void TControl::Create(const std::string& nombre) {
    nombre_ = nombre;
    if (widget_) {
        widget_->setObjectName(QString::fromStdString(nombre));
    }
    Create(); // the control's own completion, overridden or not
}

std::uintptr_t TControl::Handle() const {
    // effectiveWinId gives the handle of the nearest native ancestor, so plain child controls
    // report their window's handle.
    return widget_ ? static_cast<std::uintptr_t>(widget_->effectiveWinId()) : 0;
}

void TControl::SetBounds(int nLeft, int nTop, int nWidth, int nHeight) {
    // Negative sizes are clamped to 0, and any anchor helper is then told about the new geometry.
    widget_->setGeometry(nLeft, nTop, std::max(nWidth, 0), std::max(nHeight, 0));
    if (anclas_) {
        anclas_->Rebasa();
    }
}

int TControl::nLeft() const {
    return widget_->x();
}
int TControl::nTop() const {
    return widget_->y();
}
int TControl::nWidth() const {
    return widget_->width();
}
int TControl::nHeight() const {
    return widget_->height();
}
void TControl::nLeft(int valor) {
    // Each single setter goes through the virtual SetBounds, so subclasses that override it, such
    // as TBtnBmp, see every change.
    SetBounds(valor, nTop(), nWidth(), nHeight());
}
void TControl::nTop(int valor) {
    SetBounds(nLeft(), valor, nWidth(), nHeight());
}
void TControl::nWidth(int valor) {
    SetBounds(nLeft(), nTop(), valor, nHeight());
}
void TControl::nHeight(int valor) {
    SetBounds(nLeft(), nTop(), nWidth(), valor);
}

TFont TControl::oFont() const {
    return TFont::DesdeQt(widget_->font());
}

void TControl::oFont(const TFont& fuente) {
    // Giving the control its own font turns parent-font mode off.
    lParentFont_ = false;
    widget_->setFont(fuente.Qt());
}

void TControl::lParentFont(bool valor) {
    lParentFont_ = valor;
    if (valor) {
        // A font with nothing resolved makes the widget inherit its parent's again.
        widget_->setFont(QFont());
    }
}

bool TControl::lEnabled() const {
    return widget_->isEnabled();
}
void TControl::lEnabled(bool valor) {
    widget_->setEnabled(valor);
}

bool TControl::lVisible() const {
    // Returns the visibility asked for, not isVisible, so the answer holds even before the window
    // is shown.
    return visible_;
}

void TControl::lVisible(bool valor) {
    visible_ = valor;
    widget_->setVisible(valor);
}

void TControl::nAnchors(int valor) {
    nAnchors_ = valor;
    FijaAnclas();
}

void TControl::FijaAnclas() {
    constexpr int kSinEfecto = kIzquierda | kArriba;
    // Left plus top is the widget's natural behaviour, so no helper is kept for it; the same
    // happens with no widget or no parent widget. Otherwise an existing helper takes the new mask
    // and a new helper is made only when there is none.
    if (nAnchors_ == kSinEfecto || !widget_ || !widget_->parentWidget()) {
        anclas_.reset();
    } else if (anclas_) {
        anclas_->Cambia(nAnchors_);
        anclas_->Rebasa();
    } else {
        anclas_ = std::make_unique<Anclas>(widget_, nAnchors_);
    }
}

long TControl::nClrText() const {
    return Colores::DeQt(widget_->palette().color(widget_->foregroundRole()));
}

void TControl::nClrText(long color) {
    QPalette paleta = widget_->palette();
    QColor qcolor = Colores::AQt(color);
    // The colour goes into all three text roles so it shows whichever role the widget paints its
    // text with; for example, 255 gives pure red.
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        paleta.setColor(rol, qcolor);
    }
    widget_->setPalette(paleta);
}

long TControl::nClrPane() const {
    return Colores::DeQt(widget_->palette().color(widget_->backgroundRole()));
}

void TControl::nClrPane(long color) {
    QPalette paleta = widget_->palette();
    paleta.setColor(widget_->backgroundRole(), Colores::AQt(color));
    widget_->setPalette(paleta);
    // Without autoFillBackground, Qt does not paint the palette's background colour behind a child
    // widget.
    widget_->setAutoFillBackground(true);
}

void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

TForm* TControl::oForm() {
    TControl* raiz = this;
    // Climbs to the root control; only a form answers ComoForma, so a control whose root is not a
    // form yields null.
    while (raiz->padre_) {
        raiz = raiz->padre_;
    }
    return raiz->ComoForma();
}
