#include "TLabel.h"

#include "Alineacion.h"

#include <QLabel>

TLabel::TLabel(TControl* oParent) : TControl(oParent), etiqueta_(new QLabel(ClientePadre())) {
    Envuelve(etiqueta_);
    etiqueta_->setTextFormat(Qt::PlainText);
    etiqueta_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::cText() const {
    return etiqueta_->text().toStdString();
}

void TLabel::cText(const std::string& texto) {
    etiqueta_->setText(QString::fromStdString(texto));
}

void TLabel::nAlignment(int valor) {
    nAlignment_ = valor;
    etiqueta_->setAlignment(Alineacion::Horizontal(valor) | Qt::AlignTop);
}

bool TLabel::lMultiline() const {
    return etiqueta_->wordWrap();
}

void TLabel::lMultiline(bool valor) {
    etiqueta_->setWordWrap(valor);
}
