/*
 * Works out both rectangles in a single pure function. The room on each side is measured with a
 * gap of kSeparacion pixels, and the result is kept inside the free area.
 */
#include "ui/Colocacion.h"

#include <algorithm>

namespace {
constexpr int kSeparacion = 8;
} // namespace

Colocacion Colocacion::JuntoA(const QRect& libre, const QRect& vecina, int anchoPreferido,
                              int anchoMinimo, int altoPreferido) {
    QRect otra = vecina;
    auto derecho = [&] { return libre.right() - otra.right() - kSeparacion; };
    auto izquierdo = [&] { return otra.left() - libre.left() - kSeparacion; };
    // Example: the free area spans x 0..1919, the other window spans 100..1500 and the minimum
    // width is 500. The room is 411 on the right and 92 on the left, so the other window moves to
    // x 0 (right edge 1400), and the right side gets 511.
    if (std::max(derecho(), izquierdo()) < anchoMinimo) {
        otra.moveLeft(libre.left());
    }
    const bool aLaDerecha = derecho() >= izquierdo();
    const int minimo = std::min(anchoMinimo, libre.width());
    const int ancho =
        std::clamp(aLaDerecha ? derecho() : izquierdo(), minimo, std::max(anchoPreferido, minimo));
    const int alto = std::min(altoPreferido, libre.height());
    const int x = aLaDerecha ? std::min(otra.right() + 1 + kSeparacion, libre.right() + 1 - ancho)
                             : std::max(otra.left() - kSeparacion - ancho, libre.left());
    const int y = std::clamp(otra.top(), libre.top(), libre.bottom() + 1 - alto);
    return {QRect(x, y, ancho, alto), otra.topLeft()};
}
