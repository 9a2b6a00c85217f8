/*
 * Derives the page size from the paper and orientation, and the fixed vertical places of header,
 * column headings, body and foot from the margin and font size. LineasPorPagina counts the body
 * lines that fit between yCuerpo and yFinCuerpo.
 */
#include "reports/motor/MedidasPagina.h"

#include <algorithm>
#include <cmath>
#include <utility>

MedidasPagina::MedidasPagina(const DefinicionReporte& d) {
    switch (d.papel) {
    case DefinicionReporte::Papel::Carta:
        ancho = 612;
        alto = 792;
        break;
    case DefinicionReporte::Papel::Oficio:
        ancho = 612;
        alto = 1008;
        break;
    case DefinicionReporte::Papel::A4:
        ancho = 595.28;
        alto = 841.89;
        break;
    }
    if (d.horizontal) {
        // Landscape just swaps width and height.
        std::swap(ancho, alto);
    }
    letra = d.letra;
    // One and a half times the font, rounded to half a point: letra 8 gives 12, letra 9 gives
    // 13.5.
    linea = std::round(letra * 1.5 * 2) / 2;
    yEmpresa = margen;
    yTitulo = yEmpresa + 16;
    yFiltros = yTitulo + 19;
    yRaya = yFiltros + 14;
    yColumnas = yRaya + 4;
    altoColumnas = linea + 4;
    yCuerpo = yColumnas + altoColumnas + 2;
    yPie = alto - margen - 10;
    yFinCuerpo = yPie - 6;
}

int MedidasPagina::LineasPorPagina() const {
    // Never less than 1. Letter portrait with letra 8 gives yCuerpo 101 and yFinCuerpo 746, so 645
    // / 12 is 53 lines.
    return std::max(1, static_cast<int>((yFinCuerpo - yCuerpo) / linea));
}
