#pragma once

#include "reports/motor/DefinicionReporte.h"

// Where things go on a page of a report, in points (1/72 of an inch) from the page's top-left
// corner. Every line of the body has one height, so pages are laid out by counting lines.
class MedidasPagina {
public:
    explicit MedidasPagina(const DefinicionReporte& definicion);

    double ancho = 612;
    double alto = 792;
    double margen = 30;
    double letra = 8;     // body text
    double linea = 12;    // height of a body line
    double yEmpresa = 0;  // company name and printing date
    double yTitulo = 0;   // report title
    double yFiltros = 0;  // the filters used
    double yRaya = 0;     // rule under the page header
    double yColumnas = 0; // column headings
    double altoColumnas = 0;
    double yCuerpo = 0; // first body line
    double yFinCuerpo = 0;
    double yPie = 0; // "Página N de M"

    double Izquierda() const { return margen; }
    double AnchoUtil() const { return ancho - 2 * margen; }
    int LineasPorPagina() const;
};
