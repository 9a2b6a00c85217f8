#include "ui/TButton.h"

#include <QPushButton>

TButton::TButton(TControl* oParent) : TControl(oParent), boton_(new QPushButton(ClientePadre())) {
    Envuelve(boton_);
    boton_->setAutoDefault(false);
    QObject::connect(boton_, &QPushButton::clicked, boton_, [this] { OnClick.Dispara(this); });
}

std::string TButton::cText() const {
    return boton_->text().toStdString();
}

void TButton::cText(const std::string& texto) {
    boton_->setText(QString::fromStdString(texto));
}
