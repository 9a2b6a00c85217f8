/*
 * Wraps a check box that fires OnClick and then OnChange, in that order, on each user click.
 */
#include "ui/TCheckBox.h"

#include <QCheckBox>

TCheckBox::TCheckBox(TControl* oParent)
    : TControl(oParent), casilla_(new QCheckBox(ClientePadre())) {
    Envuelve(casilla_);
    // `clicked` comes from the mouse or the keyboard, never from setChecked().
    QObject::connect(casilla_, &QCheckBox::clicked, casilla_, [this] {
        OnClick.Dispara(this);
        OnChange.Dispara(this);
    });
}

std::string TCheckBox::cText() const {
    return casilla_->text().toStdString();
}

void TCheckBox::cText(const std::string& texto) {
    casilla_->setText(QString::fromStdString(texto));
}

bool TCheckBox::lChecked() const {
    return casilla_->isChecked();
}

void TCheckBox::lChecked(bool valor) {
    // setChecked never emits clicked, so neither event fires from here.
    casilla_->setChecked(valor);
}
