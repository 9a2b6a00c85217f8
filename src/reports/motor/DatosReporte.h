#pragma once

#include "data/Cursor.h"
#include "reports/motor/DefinicionReporte.h"
#include "reports/motor/FormatoValor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rows of one body of a report (the report itself or a sub-report) as they will be
// printed: the texts of their cells, and the lines of the body in order (rows, group
// headings and feet with their counts, the total or the no-data notice). The texts of all
// cells live in one buffer, so that a hundred thousand rows cost little more than their text.
class DatosReporte {
public:
    enum class Tipo : std::uint8_t { Renglon, Encabezado, Pie, Total, SinDatos, Titulo };

    struct Linea {
        Tipo tipo;
        std::uint8_t parte = 0; // which line of a group's heading (Encabezado)
        std::uint32_t indice;   // the row (Renglon) or the group (Encabezado, Pie)
    };

    struct Grupo {
        int nivel = 0;                       // 0 is the outermost
        std::vector<std::string> encabezado; // one text per line, never empty
        std::string pie;
        long cuenta = 0;
    };

    // Reads every row of `cursor` for `cuerpo`, its values shown as `formato` says. Throws
    // ErrorReporte when the body names a field that the query does not return.
    DatosReporte(const DefinicionReporte::Cuerpo& cuerpo, Cursor& cursor,
                 const FormatoValor& formato);

    const DefinicionReporte::Cuerpo& Cuerpo() const { return cuerpo_; }
    int Columnas() const { return columnas_; }
    long Filas() const { return filas_; }
    std::string_view Celda(long fila, int columna) const;
    const std::vector<Linea>& Lineas() const { return lineas_; }
    const Grupo& GrupoN(std::uint32_t n) const { return grupos_.at(n); }
    // The text of a line that is not a row.
    std::string TextoDe(const Linea& linea) const;

private:
    DefinicionReporte::Cuerpo cuerpo_;
    int columnas_ = 0;
    long filas_ = 0;
    std::string texto_;
    std::vector<std::uint32_t> inicios_; // filas_ * columnas_ + 1 offsets into texto_
    std::vector<Linea> lineas_;
    std::vector<Grupo> grupos_;
    std::string total_;
    std::string sinDatos_;
};
