#pragma once

#include <QPoint>
#include <QRect>

// Where a new window goes beside another one, within the free area of the screen (outer
// rectangles, frames included). The new window takes the side with more room, up to its
// preferred width; when neither side has its minimum width, the other window is moved to the
// screen's left edge to make room on its right.
struct Colocacion {
    QRect ventana;       // the new window
    QPoint vecinaArriba; // the other window's top-left corner, moved or not

    static Colocacion JuntoA(const QRect& libre, const QRect& vecina, int anchoPreferido,
                             int anchoMinimo, int altoPreferido);
};
