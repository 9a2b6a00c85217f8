/*
 * Splits each body's lines into pages by line count, then moves each break back so that no heading
 * ends a page and no foot or total begins one. Compagina works on one body and carries, from page
 * to page, the stack of groups still open; their headings are repeated on the next page and take
 * room there. The constructor runs it for every body in order and appends the pages, so page
 * numbers run on through all bodies.
 */
#include "reports/motor/ReporteEjecutado.h"

#include <algorithm>
#include <iterator>

namespace {

using Linea = DatosReporte::Linea;
using Tipo = DatosReporte::Tipo;

// Lines that the rows below them belong to.
bool Abre(const Linea& l) {
    return l.tipo == Tipo::Encabezado || l.tipo == Tipo::Titulo;
}

// Lines that close the rows above them.
bool Cierra(const Linea& l) {
    return l.tipo == Tipo::Pie || l.tipo == Tipo::Total;
}

// Where a page that starts at line `desde` ends, when line `sinLugar` no longer fits.
std::uint32_t Corte(const std::vector<Linea>& lineas, std::uint32_t desde, std::uint32_t sinLugar) {
    std::uint32_t corte = sinLugar;
    // When the first line that does not fit closes groups, the break backs up over the closing
    // lines before it to the last row, and then one more line.
    if (Cierra(lineas[corte])) {
        while (corte > desde && lineas[corte - 1].tipo != Tipo::Renglon) {
            --corte;
        }
        if (corte > desde) {
            --corte; // before the last row, which goes down with the closing lines
        }
    }
    // Then the break backs up over headings so none is left at the bottom.
    while (corte > desde && Abre(lineas[corte - 1])) {
        --corte;
    }
    // If backing up would leave the page empty, the plain break stands. This is how a too-small
    // page breaks the rule.
    return corte > desde ? corte : sinLugar;
}

} // namespace

ReporteEjecutado::ReporteEjecutado(DefinicionReporte definicion,
                                   std::vector<std::unique_ptr<DatosReporte>> cuerpos,
                                   std::string empresa, std::string filtros, Fecha impreso)
    : definicion_(std::move(definicion)), medidas_(definicion_), cuerpos_(std::move(cuerpos)),
      empresa_(std::move(empresa)), filtros_(std::move(filtros)), impreso_(impreso) {
    // Every body starts on a page of its own.
    for (int c = 0; c < Cuerpos(); ++c) {
        // Every body is paged with the same capacity from the page measures.
        auto paginas = Compagina(Cuerpo(c).Lineas(), c, medidas_.LineasPorPagina());
        std::move(paginas.begin(), paginas.end(), std::back_inserter(paginas_));
    }
}

std::vector<ReporteEjecutado::Pagina> ReporteEjecutado::Compagina(const std::vector<Linea>& lineas,
                                                                  int cuerpo, int lineasPorPagina) {
    const auto capacidad = static_cast<std::size_t>(std::max(1, lineasPorPagina));
    const auto total = static_cast<std::uint32_t>(lineas.size());
    std::vector<Pagina> paginas;
    Pagina pagina{cuerpo, 0, 0, {}};
    for (;;) {
        // The repeated headings count as used lines: with capacity 5 and two continued groups,
        // only 3 body lines fit.
        std::size_t usadas = pagina.continua.size();
        std::uint32_t fin = pagina.desde;
        // The page's first line always goes in, even when repeated headings fill it, so every page
        // advances at least one line.
        while (fin < total && (fin == pagina.desde || usadas < capacidad)) {
            ++usadas;
            ++fin;
        }
        if (fin < total) {
            fin = Corte(lineas, pagina.desde, fin);
        }
        pagina.hasta = fin;
        std::vector<std::uint32_t> abiertos = pagina.continua;
        for (std::uint32_t i = pagina.desde; i < fin; ++i) {
            // Only a heading's first part opens a group, and each foot closes the innermost open
            // one. What is left open becomes the next page's continua.
            if (lineas[i].tipo == Tipo::Encabezado && lineas[i].parte == 0) {
                abiertos.push_back(lineas[i].indice);
            } else if (lineas[i].tipo == Tipo::Pie && !abiertos.empty()) {
                abiertos.pop_back();
            }
        }
        paginas.push_back(std::move(pagina));
        if (fin == total) {
            return paginas;
        }
        pagina = Pagina{cuerpo, fin, 0, std::move(abiertos)};
    }
}
