#include "reports/motor/ReporteEjecutado.h"

ReporteEjecutado::ReporteEjecutado(DefinicionReporte definicion,
                                   std::vector<std::unique_ptr<DatosReporte>> cuerpos,
                                   std::string empresa, std::string filtros, Fecha impreso)
    : definicion_(std::move(definicion)), medidas_(definicion_), cuerpos_(std::move(cuerpos)),
      empresa_(std::move(empresa)), filtros_(std::move(filtros)), impreso_(impreso) {
    for (int c = 0; c < Cuerpos(); ++c) {
        Pagina_(c);
    }
}

// Lays out the lines of one body; every body starts on a page of its own.
void ReporteEjecutado::Pagina_(int cuerpo) {
    using Tipo = DatosReporte::Tipo;
    const auto& lineas = Cuerpo(cuerpo).Lineas();
    const auto capacidad = static_cast<std::size_t>(medidas_.LineasPorPagina());
    const auto total = static_cast<std::uint32_t>(lineas.size());
    std::vector<std::uint32_t> abiertos;
    Pagina pagina{cuerpo, 0, 0, {}};
    std::size_t usadas = 0;
    for (std::uint32_t i = 0; i < total; ++i) {
        const DatosReporte::Linea& l = lineas[i];
        const bool vacia = i == pagina.desde;
        // A group heading never stands alone at the foot of a page.
        const std::size_t necesita = l.tipo == Tipo::Encabezado ? 2 : 1;
        if (!vacia && usadas + necesita > capacidad) {
            pagina.hasta = i;
            paginas_.push_back(std::move(pagina));
            pagina = Pagina{cuerpo, i, 0, abiertos};
            usadas = pagina.continua.size();
        }
        ++usadas;
        if (l.tipo == Tipo::Encabezado) {
            abiertos.push_back(l.indice);
        } else if (l.tipo == Tipo::Pie && !abiertos.empty()) {
            abiertos.pop_back();
        }
    }
    pagina.hasta = total;
    paginas_.push_back(std::move(pagina));
}
