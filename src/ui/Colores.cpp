/*
 * Converts between Windows RGB numbers and QColor, and answers GetSysColor from the application's
 * Qt palette.
 */
#include "ui/Colores.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

QColor Colores::AQt(long color) {
    // Red sits in the low byte: 0x0080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

long Colores::DeQt(const QColor& color) {
    return ColorRGB(color.red(), color.green(), color.blue());
}

long GetSysColor(int nIndice) {
    // Windows indices of the colours the screens ask for.
    constexpr int kFondoVentana = 5;
    constexpr int kTextoVentana = 8;
    constexpr int kBoton = 15;
    QPalette paleta = QApplication::palette();
    switch (nIndice) {
    case kFondoVentana:
        return Colores::DeQt(paleta.color(QPalette::Base));
    case kTextoVentana:
        return Colores::DeQt(paleta.color(QPalette::Text));
    case kBoton:
        return Colores::DeQt(paleta.color(QPalette::Button));
    // Any other index, unknown ones included, gets the window colour.
    default:
        return Colores::DeQt(paleta.color(QPalette::Window));
    }
}
