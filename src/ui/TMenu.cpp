/*
 * Builds a form's menu bar through a stack of open menus: the first BeginMenu opens the bar, later
 * ones attach a drop-down to the last added item, and EndMenu pops. Items are QActions owned by
 * the bar, wrapped in TMenuItem objects kept in creation order.
 */
#include "ui/TMenu.h"

#include "ui/TForm.h"
#include "ui/VentanaForma.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

TMenu::TMenu(TForm* oForm) : TControl(oForm), barra_(oForm->Ventana()->CreaMenu()) {
    Envuelve(barra_);
}

TMenu::~TMenu() = default;

QWidget* TMenu::Actual() const {
    if (abiertos_.empty()) {
        // Adding an item or separator with no menu open is a usage error and throws.
        throw std::logic_error("TMenu: item fuera de BeginMenu/EndMenu");
    }
    return abiertos_.back();
}

void TMenu::BeginMenu() {
    if (abiertos_.empty()) {
        abiertos_.push_back(barra_);
        return;
    }
    if (items_.empty()) {
        throw std::logic_error("TMenu: BeginMenu sin item");
    }
    // Parented to the bar, so Qt deletes the drop-down along with it.
    auto* desplegable = new QMenu(barra_);
    items_.back()->Accion()->setMenu(desplegable);
    abiertos_.push_back(desplegable);
}

TMenuItem* TMenu::AddItem(const std::string& cCaption, Accion accion) {
    auto* qaccion = new QAction(QString::fromStdString(cCaption), barra_);
    Actual()->addAction(qaccion);
    if (Actual() == barra_) {
        // The bar's height is known once it holds an item.
        oForm()->Ventana()->AjustaMenu();
    }
    items_.push_back(std::make_unique<TMenuItem>(qaccion, this));
    if (accion) {
        items_.back()->OnClick = std::move(accion);
    }
    return items_.back().get();
}

void TMenu::AddSeparator() {
    auto* separador = new QAction(barra_);
    separador->setSeparator(true);
    Actual()->addAction(separador);
}

void TMenu::EndMenu() {
    if (!abiertos_.empty()) {
        abiertos_.pop_back();
    }
}

TMenuItem* TMenu::Item(const std::string& cCaption) const {
    // Ampersands are stripped on both sides, so "Salir" finds "&Salir"; the first match in
    // creation order wins.
    QString buscado = QString::fromStdString(cCaption).remove(u'&');
    for (const auto& item : items_) {
        if (item->Accion()->text().remove(u'&') == buscado) {
            return item.get();
        }
    }
    return nullptr;
}
