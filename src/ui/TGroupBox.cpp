/*
 * Wraps a QGroupBox created inside the parent's client widget and maps cText to the box's title.
 */
#include "ui/TGroupBox.h"

#include <QGroupBox>

TGroupBox::TGroupBox(TControl* oParent) : TControl(oParent), grupo_(new QGroupBox(ClientePadre())) {
    Envuelve(grupo_);
}

std::string TGroupBox::cText() const {
    return grupo_->title().toStdString();
}

void TGroupBox::cText(const std::string& texto) {
    grupo_->setTitle(QString::fromStdString(texto));
}
