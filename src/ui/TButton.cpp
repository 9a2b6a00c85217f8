/*
 * Wraps a push button, turning its clicks into OnClick. The default flag lives on the widget, and
 * the cancel flag is kept there as a named property.
 */
#include "ui/TButton.h"

#include "ui/Aceleradores.h"

#include <QPushButton>
#include <QVariant>

TButton::TButton(TControl* oParent) : TControl(oParent), boton_(new QPushButton(ClientePadre())) {
    Envuelve(boton_);
    // With autoDefault off, a button does not become the default just by taking focus; only
    // lDefault makes one default.
    boton_->setAutoDefault(false);
    QObject::connect(boton_, &QPushButton::clicked, boton_, [this] { OnClick.Dispara(this); });
}

bool TButton::lDefault() const {
    return boton_->isDefault();
}

void TButton::lDefault(bool valor) {
    boton_->setDefault(valor);
}

bool TButton::lCancel() const {
    return boton_->property(kCancelar).toBool();
}

void TButton::lCancel(bool valor) {
    boton_->setProperty(kCancelar, valor);
}

std::string TButton::cText() const {
    QString texto = boton_->text();
    // When the accelerator code has added an "&" and flagged it, the first "&" is removed, so
    // "&Save" reads back as "Save".
    if (boton_->property(Aceleradores::kAgregado).toBool()) {
        texto.remove(texto.indexOf(u'&'), 1);
    }
    return texto.toStdString();
}

void TButton::cText(const std::string& texto) {
    // A new caption clears that flag, because the new text carries no added "&".
    boton_->setProperty(Aceleradores::kAgregado, QVariant());
    boton_->setText(QString::fromStdString(texto));
}
