/*
 * Shows a named bitmap resource in a centred QLabel, which also draws the optional border and,
 * when stretched, scales the picture to fill the control.
 */
#include "ui/TImage.h"

#include "ui/Recursos.h"

#include <QLabel>

TImage::TImage(TControl* oParent) : TControl(oParent), imagen_(new QLabel(ClientePadre())) {
    Envuelve(imagen_);
    imagen_->setAlignment(Qt::AlignCenter);
    // Applies the default style of 1, so a new image starts framed.
    nBorderStyle(nBorderStyle_);
}

void TImage::oPicture(const std::string& nombre) {
    oPicture_ = nombre;
    imagen_->setPixmap(Recursos::Bitmap(nombre));
}

void TImage::nBorderStyle(int valor) {
    nBorderStyle_ = valor;
    imagen_->setFrameStyle(valor == 0 ? QFrame::NoFrame : QFrame::Box | QFrame::Plain);
}

bool TImage::lStretch() const {
    return imagen_->hasScaledContents();
}

void TImage::lStretch(bool valor) {
    imagen_->setScaledContents(valor);
}
