/*
 * Lays out a top-level window as an optional menu bar above a client widget. When the bar appears
 * or changes, the window grows or shrinks so the client keeps its size. Resizes and close requests
 * go to the owning TForm unless signals are blocked. Enter and Escape with no modifier click the
 * client's default or cancel button.
 */
#include "ui/VentanaForma.h"

#include "ui/TButton.h"
#include "ui/TForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVariant>

VentanaForma::VentanaForma(TForm* forma)
    : QWidget(nullptr, Qt::Window), forma_(forma), cliente_(new QWidget(this)) {
    // A close never deletes the window by itself; closeEvent leaves the outcome to the form.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QMenuBar* VentanaForma::Menu() const {
    return menu_.data();
}

QMenuBar* VentanaForma::CreaMenu() {
    if (QMenuBar* existente = menu_.data()) {
        return existente;
    }
    auto* menu = new QMenuBar(this);
    menu_ = menu;
    menu->show();
    AjustaMenu();
    return menu;
}

void VentanaForma::AjustaMenu() {
    QSize cliente = cliente_->size();
    QMenuBar* menu = menu_.data();
    // The client size is taken before the bar height changes. With a 400x300 client and a 22-pixel
    // bar, the window becomes 400x322.
    altoMenu_ = menu ? menu->sizeHint().height() : 0;
    TamanoCliente(cliente.width(), cliente.height());
}

void VentanaForma::TamanoCliente(int ancho, int alto) {
    resize(ancho, alto + AltoMenu());
    Acomoda();
}

void VentanaForma::Acomoda() {
    int alto = altoMenu_;
    if (QMenuBar* menu = menu_.data()) {
        menu->setGeometry(0, 0, width(), alto);
    }
    // max keeps the client height at zero, never negative, when the window is shorter than the
    // bar.
    cliente_->setGeometry(0, alto, width(), std::max(height() - alto, 0));
}

void VentanaForma::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Acomoda();
    if (!signalsBlocked()) {
        forma_->ClienteRedimensionado(cliente_->width(), cliente_->height());
    }
}

void VentanaForma::closeEvent(QCloseEvent* evento) {
    // The form decides: it closes (and is destroyed later) only when it has a close box.
    evento->ignore();
    if (!signalsBlocked()) {
        forma_->CierrePedido();
    }
}

void VentanaForma::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    const bool aceptar = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if ((aceptar || tecla == Qt::Key_Escape) && evento->modifiers() == Qt::NoModifier) {
        // The first visible, enabled button that matches is clicked. If none matches, the key goes
        // on to QWidget.
        for (QPushButton* boton : cliente_->findChildren<QPushButton*>()) {
            const bool suyo =
                aceptar ? boton->isDefault() : boton->property(TButton::kCancelar).toBool();
            if (suyo && boton->isVisible() && boton->isEnabled()) {
                boton->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(evento);
}
