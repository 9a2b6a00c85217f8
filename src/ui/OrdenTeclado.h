#pragma once

#include <vector>

class QWidget;

// The order in which Tab walks a window's controls: as they are read on the screen, row by
// row from the top and left to right within a row, each container (group box, panel, tab
// page, a grid with its filter bar) walked whole where it stands. The layouts create their
// controls in no visual order, so the order they were made in is no guide.
class OrdenTeclado {
public:
    // The controls of `raiz` that take the focus with Tab, in reading order.
    static std::vector<QWidget*> Controles(QWidget* raiz);
    // Sets Tab's order in `raiz` to reading order, and gives that order back.
    static std::vector<QWidget*> Aplica(QWidget* raiz);
};
