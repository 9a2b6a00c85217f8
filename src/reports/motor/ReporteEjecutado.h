#pragma once

#include "base/Fecha.h"
#include "reports/motor/DatosReporte.h"
#include "reports/motor/DefinicionReporte.h"
#include "reports/motor/MedidasPagina.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A report that has run: its data and its pages. Pages are laid out by counting lines, each
// page a run of the lines of one body, so a report of any size is paged at once and each
// page is drawn only when it is shown, printed or exported.
class ReporteEjecutado {
public:
    struct Pagina {
        int cuerpo = 0;
        std::uint32_t desde = 0; // lines [desde, hasta) of the body
        std::uint32_t hasta = 0;
        // Groups that began on an earlier page and go on here, outermost first: their
        // headings are repeated at the top.
        std::vector<std::uint32_t> continua;
    };

    ReporteEjecutado(DefinicionReporte definicion,
                     std::vector<std::unique_ptr<DatosReporte>> cuerpos, std::string empresa,
                     std::string filtros, Fecha impreso);

    const DefinicionReporte& Definicion() const { return definicion_; }
    const MedidasPagina& Medidas() const { return medidas_; }
    int Cuerpos() const { return static_cast<int>(cuerpos_.size()); }
    const DatosReporte& Cuerpo(int n) const { return *cuerpos_.at(static_cast<std::size_t>(n)); }
    int Paginas() const { return static_cast<int>(paginas_.size()); }
    // Page `n`, from 0.
    const Pagina& PaginaN(int n) const { return paginas_.at(static_cast<std::size_t>(n)); }
    const std::string& Empresa() const { return empresa_; }
    const std::string& Filtros() const { return filtros_; }
    const Fecha& Impreso() const { return impreso_; }

    // Splits the lines of body `cuerpo` into pages of `lineasPorPagina` lines, counting the
    // repeated headings of the groups that go on. A page never ends with a heading, and a
    // group's foot or the total never comes first on a page: the last row goes down with
    // them, so a continued group starts with its rows and the total stays with the last
    // ones. Only a page too small for that breaks the rule.
    static std::vector<Pagina> Compagina(const std::vector<DatosReporte::Linea>& lineas, int cuerpo,
                                         int lineasPorPagina);

private:
    DefinicionReporte definicion_;
    MedidasPagina medidas_;
    std::vector<std::unique_ptr<DatosReporte>> cuerpos_;
    std::vector<Pagina> paginas_;
    std::string empresa_;
    std::string filtros_;
    Fecha impreso_;
};
