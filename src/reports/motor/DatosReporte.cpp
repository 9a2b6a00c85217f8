/*
 * Turns one body of a report definition and the rows of its query cursor into printable data.
 * Campos resolves the fields the body names into cursor columns and parses heading and foot texts
 * into Plantilla pieces. Niveles builds those pieces for every group level before any row is read.
 * The constructor then walks the cursor once. It appends each row's formatted cells to one shared
 * buffer, opens and closes groups as their formatted keys change, and records every printed line
 * in order. A group's count is unknown when its heading is written, so headings carry a mark that
 * PonCuenta replaces with the count when the group closes.
 */
#include "reports/motor/DatosReporte.h"

#include "base/Cadena.h"
#include "reports/motor/ErrorReporte.h"
#include "reports/motor/FormatoValor.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <map>

namespace {

// A text with {markers}: the fixed pieces and, between them, what each marker stands for.
struct Plantilla {
    // Texto pieces carry fixed text, and Campo pieces carry a cursor column index and the format
    // to show it with; Valor and Cuenta need neither.
    enum class Que { Texto, Valor, Cuenta, Campo };
    struct Pieza {
        Que que;
        std::string texto;
        int campo = -1;
        std::string formato;
    };
    std::vector<Pieza> piezas;
};

// Names are keyed in lower case, so lookups ignore case. If two query columns share a name,
// emplace keeps the first one.
class Campos {
public:
    Campos(const Cursor& cursor, const DefinicionReporte::Cuerpo& cuerpo) : cuerpo_(cuerpo) {
        total_ = cursor.Columnas();
        for (int i = 0; i < total_; ++i) {
            nombres_.emplace(Cadena::Minusculas(cursor.DeColumna(i).nombre), i);
        }
    }

    // The position of a field named in the body, or an error that says where it was named.
    int Busca(const std::string& campo, const std::string& donde) const {
        // A reference that starts with a digit is only ever a 1-based position. With 5 columns,
        // "3" gives index 2, while "0", "6" or "3a" go to the error and are never looked up as
        // names.
        if (!campo.empty() && std::isdigit(static_cast<unsigned char>(campo[0]))) {
            char* fin = nullptr;
            const long n = std::strtol(campo.c_str(), &fin, 10);
            if (*fin == '\0' && n >= 1 && n <= total_) {
                return static_cast<int>(n - 1);
            }
        } else if (const auto it = nombres_.find(Cadena::Minusculas(campo)); it != nombres_.end()) {
            return it->second;
        }
        throw ErrorReporte(
            "El reporte" +
            (cuerpo_.nombre.empty() ? "" : " (subreporte \"" + cuerpo_.nombre + "\")") +
            " pide el campo \"" + campo + "\" en " + donde +
            ", pero la consulta no devuelve ese campo.");
    }

    // The format of the column that shows a field, for fields named in texts.
    std::string FormatoDe(int campo) const {
        // The constructor has already resolved every column reference, so Busca here only meets
        // fields that exist. If several columns show the field, the first one wins; a field no
        // column shows gets an empty format.
        for (const auto& c : cuerpo_.columnas) {
            if (Busca(c.campo, "una columna") == campo) {
                return c.formato;
            }
        }
        return {};
    }

    // Example: "Zona {valor} ({cuenta})" gives Texto "Zona ", Valor, Texto " (", Cuenta and Texto
    // ")". A '{' with no later '}' leaves the rest as plain text, so "Total {x" is a single Texto
    // piece.
    Plantilla Lee(const std::string& texto, const std::string& donde) const {
        Plantilla p;
        std::size_t pos = 0;
        while (pos < texto.size()) {
            const auto abre = texto.find('{', pos);
            const auto cierra = abre == std::string::npos ? abre : texto.find('}', abre);
            if (cierra == std::string::npos) {
                p.piezas.push_back({Plantilla::Que::Texto, texto.substr(pos), -1, {}});
                break;
            }
            if (abre > pos) {
                p.piezas.push_back({Plantilla::Que::Texto, texto.substr(pos, abre - pos), -1, {}});
            }
            // {campo} or {campo:formato}; the file's reader has checked the format.
            const std::string marca = texto.substr(abre + 1, cierra - abre - 1);
            const auto dos = marca.find(':');
            const std::string nombre = Cadena::Llave(marca.substr(0, dos));
            if (nombre == "valor") {
                p.piezas.push_back({Plantilla::Que::Valor, {}, -1, {}});
            } else if (nombre == "cuenta") {
                p.piezas.push_back({Plantilla::Que::Cuenta, {}, -1, {}});
            } else {
                // Any other name must be a field of the query. Without an explicit format, it
                // takes the format of the column that shows that field.
                const int campo = Busca(nombre, donde);
                p.piezas.push_back(
                    {Plantilla::Que::Campo,
                     {},
                     campo,
                     dos == std::string::npos ? FormatoDe(campo) : marca.substr(dos + 1)});
            }
            pos = cierra + 1;
        }
        return p;
    }

private:
    const DefinicionReporte::Cuerpo& cuerpo_;
    std::map<std::string, int> nombres_;
    int total_ = 0;
};

// Marks where a group's count goes in its texts. PonCuenta swaps every occurrence for the number
// once the group closes.
constexpr const char* kCuenta = "\x01";

// The text of a template for the current row; the count stays as a mark until it is known.
std::string Aplica(const Plantilla& p, const Cursor& cursor, const std::string& valor,
                   const FormatoValor& formato) {
    std::string r;
    for (const auto& pieza : p.piezas) {
        switch (pieza.que) {
        case Plantilla::Que::Texto:
            r += pieza.texto;
            break;
        case Plantilla::Que::Valor:
            // valor is the group's key as already formatted, so a heading shows exactly the text
            // the rows were compared by.
            r += valor;
            break;
        case Plantilla::Que::Cuenta:
            r += kCuenta;
            break;
        case Plantilla::Que::Campo:
            r += formato.Texto(cursor.Dato(pieza.campo), pieza.formato);
            break;
        }
    }
    return r;
}

// What a group level needs while the rows are read.
struct Nivel {
    int campo;
    std::string formato;
    std::vector<Plantilla> encabezado; // one per line
    Plantilla pie;
};

// Parses every group before any row is read, so a bad field fails the whole report at the start. A
// group with no heading lines gets a single "{valor}" line, and one with no foot gets "Registros:
// {cuenta}". The group's own format takes precedence over the format of the column that shows its
// field.
std::vector<Nivel> Niveles(const Campos& campos, const DefinicionReporte::Cuerpo& cuerpo) {
    std::vector<Nivel> niveles;
    for (std::size_t i = 0; i < cuerpo.grupos.size(); ++i) {
        const auto& g = cuerpo.grupos[i];
        const std::string donde = "el grupo " + std::to_string(i + 1);
        if (g.campo.empty()) {
            throw ErrorReporte("El grupo " + std::to_string(i + 1) +
                               " del reporte no dice su campo.");
        }
        const int campo = campos.Busca(g.campo, donde);
        std::vector<Plantilla> encabezado;
        for (const std::string& linea : g.encabezado) {
            encabezado.push_back(campos.Lee(linea, donde));
        }
        if (encabezado.empty()) {
            encabezado.push_back(campos.Lee("{valor}", donde));
        }
        niveles.push_back({campo, g.formato.empty() ? campos.FormatoDe(campo) : g.formato,
                           std::move(encabezado),
                           campos.Lee(g.pie.empty() ? "Registros: {cuenta}" : g.pie, donde)});
    }
    return niveles;
}

void PonCuenta(std::string& texto, long cuenta) {
    const std::string n = std::to_string(cuenta);
    for (auto p = texto.find(kCuenta); p != std::string::npos; p = texto.find(kCuenta, p)) {
        texto.replace(p, 1, n);
        // Moves past the inserted digits before the next search.
        p += n.size();
    }
}

} // namespace

DatosReporte::DatosReporte(const DefinicionReporte::Cuerpo& cuerpo, Cursor& cursor,
                           const FormatoValor& formato)
    : cuerpo_(cuerpo), columnas_(static_cast<int>(cuerpo.columnas.size())) {
    // Columns are resolved before groups. Because of that order, FormatoDe, which resolves them
    // again, only meets fields that exist.
    const Campos campos(cursor, cuerpo_);
    std::vector<int> celdas;
    for (const auto& c : cuerpo_.columnas) {
        celdas.push_back(campos.Busca(c.campo, "la columna \"" + c.encabezado + "\""));
    }
    const std::vector<Nivel> niveles = Niveles(campos, cuerpo_);
    if (!cuerpo_.titulo.empty()) {
        lineas_.push_back({Tipo::Titulo, 0, 0});
    }
    // claves holds each level's formatted key from the previous row. abiertos holds indices into
    // grupos_, outermost first, so its size is the number of open levels.
    std::vector<std::string> claves(niveles.size());
    std::vector<std::uint32_t> abiertos; // the group open at each level
    // Starts with offset 0, and each cell appends its end offset, so cell k spans inicios_[k] to
    // inicios_[k+1].
    inicios_.push_back(0);
    // Closes the groups at nivel and deeper, innermost first, so feet come out in nesting order.
    // The count is written into the heading lines and the foot only here, because only at closing
    // is it known.
    auto cierraDesde = [&](std::size_t nivel) {
        while (abiertos.size() > nivel) {
            Grupo& g = grupos_[abiertos.back()];
            for (std::string& linea : g.encabezado) {
                PonCuenta(linea, g.cuenta);
            }
            PonCuenta(g.pie, g.cuenta);
            lineas_.push_back({Tipo::Pie, 0, abiertos.back()});
            abiertos.pop_back();
        }
    };
    while (cursor.HayFila()) {
        // Rows are indexed in lineas_ by 32-bit values, so reading stops at this many rows.
        if (filas_ >= std::numeric_limits<std::int32_t>::max()) {
            break;
        }
        // Where the groups change: the first level whose value differs.
        std::size_t cambia = abiertos.size();
        // cambia starts at the number of open levels, which means no change. Take groups on A then
        // B and the rows (1,x), (1,y), (2,y). The second row first differs at level 1, so only the
        // B group closes and reopens. The third row differs at level 0, so both groups close and
        // reopen.
        for (std::size_t i = 0; i < niveles.size(); ++i) {
            std::string clave = formato.Texto(cursor.Dato(niveles[i].campo), niveles[i].formato);
            if (i < abiertos.size() && cambia == abiertos.size() && clave != claves[i]) {
                cambia = i;
            }
            claves[i] = std::move(clave);
        }
        cierraDesde(std::min(cambia, abiertos.size()));
        // Opens every level from the first closed one inward, builds its headings from the current
        // row, and records one line per heading line.
        for (std::size_t i = abiertos.size(); i < niveles.size(); ++i) {
            Grupo g;
            g.nivel = static_cast<int>(i);
            for (const Plantilla& linea : niveles[i].encabezado) {
                g.encabezado.push_back(Aplica(linea, cursor, claves[i], formato));
            }
            g.pie = Aplica(niveles[i].pie, cursor, claves[i], formato);
            abiertos.push_back(static_cast<std::uint32_t>(grupos_.size()));
            for (std::size_t parte = 0; parte < g.encabezado.size(); ++parte) {
                lineas_.push_back(
                    {Tipo::Encabezado, static_cast<std::uint8_t>(parte), abiertos.back()});
            }
            grupos_.push_back(std::move(g));
        }
        // A row counts towards every open group at every level.
        for (const std::uint32_t g : abiertos) {
            ++grupos_[g].cuenta;
        }
        for (std::size_t k = 0; k < celdas.size(); ++k) {
            // Cells go into the one buffer; Celda slices them out again by their offsets.
            texto_ += formato.Texto(cursor.Dato(celdas[k]), cuerpo_.columnas[k].formato);
            inicios_.push_back(static_cast<std::uint32_t>(texto_.size()));
        }
        lineas_.push_back({Tipo::Renglon, 0, static_cast<std::uint32_t>(filas_)});
        ++filas_;
        cursor.Siguiente();
    }
    // Closes whatever groups are still open after the last row.
    cierraDesde(0);
    if (filas_ > 0) {
        // The total stands after the last row: only the count can go in it.
        total_ = cuerpo_.total.empty() ? "Total de registros: {cuenta}" : cuerpo_.total;
        const std::string n = std::to_string(filas_);
        // The search runs on a lower-case copy, so "{Cuenta}" also matches, and each search
        // restarts past the inserted digits. With 1234 rows, "Total: {cuenta}" becomes "Total:
        // 1234". Any other marker stays as written.
        for (auto p = Cadena::Minusculas(total_).find("{cuenta}"); p != std::string::npos;
             p = Cadena::Minusculas(total_).find("{cuenta}", p + n.size())) {
            total_.replace(p, 8, n);
        }
        lineas_.push_back({Tipo::Total, 0, 0});
    } else {
        sinDatos_ = cuerpo_.sinDatos.empty()
                        ? "No hay datos que cumplan con los filtros del reporte."
                        : cuerpo_.sinDatos;
        lineas_.push_back({Tipo::SinDatos, 0, 0});
    }
}

std::string_view DatosReporte::Celda(long fila, int columna) const {
    // Cells are stored row after row. With 3 columns, row 2 column 1 is cell 7, which spans
    // inicios_[7] to inicios_[8]; at() throws past the end.
    const auto i = static_cast<std::size_t>(fila) * static_cast<std::size_t>(columnas_) +
                   static_cast<std::size_t>(columna);
    const std::uint32_t desde = inicios_.at(i);
    return std::string_view(texto_).substr(desde, inicios_.at(i + 1) - desde);
}

std::string DatosReporte::TextoDe(const Linea& linea) const {
    switch (linea.tipo) {
    case Tipo::Encabezado:
        return grupos_.at(linea.indice).encabezado.at(linea.parte);
    case Tipo::Pie:
        return grupos_.at(linea.indice).pie;
    case Tipo::Total:
        return total_;
    case Tipo::SinDatos:
        return sinDatos_;
    case Tipo::Titulo:
        return cuerpo_.titulo;
    case Tipo::Renglon:
        // A row has no single text; its cells come from Celda.
        break;
    }
    return {};
}
