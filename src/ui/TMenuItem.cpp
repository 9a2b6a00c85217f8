/*
 * Exposes a QAction's text and enabled state and fires OnClick with the item and its menu on each
 * trigger.
 */
#include "ui/TMenuItem.h"

#include <QAction>

TMenuItem::TMenuItem(QAction* accion, TMenu* menu) : accion_(accion), menu_(menu) {
    // The action is the context, so the connection ends with it.
    QObject::connect(accion_, &QAction::triggered, accion_,
                     [this] { OnClick.Dispara(this, menu_); });
}

std::string TMenuItem::cText() const {
    return accion_->text().toStdString();
}

void TMenuItem::cText(const std::string& texto) {
    accion_->setText(QString::fromStdString(texto));
}

bool TMenuItem::lEnabled() const {
    return accion_->isEnabled();
}

void TMenuItem::lEnabled(bool valor) {
    accion_->setEnabled(valor);
}
