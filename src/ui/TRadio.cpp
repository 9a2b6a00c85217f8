#include "ui/TRadio.h"

#include <QRadioButton>

TRadio::TRadio(TControl* oParent) : TControl(oParent), opcion_(new QRadioButton(ClientePadre())) {
    // Qt makes sibling option buttons exclusive: the container is their common parent.
    Envuelve(opcion_);
    QObject::connect(opcion_, &QRadioButton::clicked, opcion_, [this] { OnClick.Dispara(this); });
}

std::string TRadio::cText() const {
    return opcion_->text().toStdString();
}

void TRadio::cText(const std::string& texto) {
    opcion_->setText(QString::fromStdString(texto));
}

bool TRadio::lChecked() const {
    return opcion_->isChecked();
}

void TRadio::lChecked(bool valor) {
    opcion_->setChecked(valor);
}
