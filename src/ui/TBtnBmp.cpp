#include "TBtnBmp.h"

#include "Recursos.h"

#include <QPushButton>

TBtnBmp::TBtnBmp(TControl* oParent) : TButton(oParent) {}

void TBtnBmp::oBitmaps(const std::string& nombre) {
    oBitmaps_ = nombre;
    QPixmap imagen = Recursos::Bitmap(nombre);
    Boton()->setIcon(QIcon(imagen));
    Boton()->setIconSize(imagen.isNull() ? QSize() : imagen.deviceIndependentSize().toSize());
}

void TBtnBmp::oCursor(const std::string& nombre) {
    oCursor_ = nombre;
    Boton()->setCursor(Recursos::Cursor(nombre));
}
