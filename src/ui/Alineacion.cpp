/*
 * Turns the layouts' alignment codes into Qt flags; any other code, 0 included, means left.
 */
#include "ui/Alineacion.h"

Qt::Alignment Alineacion::Horizontal(int nAlignment) {
    constexpr int kDerecha = 2;
    constexpr int kCentro = 6;
    switch (nAlignment) {
    case kDerecha:
        return Qt::AlignRight;
    case kCentro:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}
