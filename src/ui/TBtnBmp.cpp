/*
 * Push button with an icon taken from a named bitmap resource and an optional named cursor. The
 * icon is resized whenever the bitmap or the bounds change.
 */
#include "ui/TBtnBmp.h"

#include "ui/Recursos.h"

#include <QPushButton>
#include <algorithm>

TBtnBmp::TBtnBmp(TControl* oParent) : TButton(oParent) {}

void TBtnBmp::oBitmaps(const std::string& nombre) {
    oBitmaps_ = nombre;
    Boton()->setIcon(QIcon(Recursos::Bitmap(nombre)));
    AjustaIcono();
}

void TBtnBmp::SetBounds(int nLeft, int nTop, int nWidth, int nHeight) {
    // The icon is refitted after each bounds change, because the height allowed for it follows the
    // button's height.
    TButton::SetBounds(nLeft, nTop, nWidth, nHeight);
    AjustaIcono();
}

void TBtnBmp::AjustaIcono() {
    const QPixmap imagen = Recursos::Bitmap(oBitmaps_);
    if (imagen.isNull()) {
        Boton()->setIconSize(QSize());
        return;
    }
    // Room left by the button's frame above and below the picture.
    constexpr int kMargen = 6;
    const QSize propia = imagen.deviceIndependentSize().toSize();
    // For example, a 40-pixel-high bitmap on a 30-pixel button is shrunk to 24 pixels high,
    // keeping its proportions. Buttons under 14 pixels high still allow 8.
    const int alto = std::max(8, nHeight() - kMargen);
    Boton()->setIconSize(propia.height() <= alto
                             ? propia
                             : propia.scaled(propia.width(), alto, Qt::KeepAspectRatio));
}

void TBtnBmp::oCursor(const std::string& nombre) {
    oCursor_ = nombre;
    Boton()->setCursor(Recursos::Cursor(nombre));
}
