/*
 * Cuts a query with @name references into pieces once, then for each run rebuilds the text with
 * "?" markers and the values to bind. The constructor copies literals, bracketed names, comments
 * and @@ names unchanged. At each reference it cuts a piece holding the text before it, the
 * lower-case name and any "+ N" or "- N" that follows; a last piece holds the tail. Prepara joins
 * the pieces and values in order, and Abre hands the result to the connection's physical link.
 */
#include "data/ConsultaParametrizada.h"

#include "base/Cadena.h"
#include "data/ErrorBD.h"
#include "data/PoolEnlaces.h"

#include <algorithm>
#include <cctype>

namespace {

// Bytes from 0x80 up count, so a UTF-8 name such as @año stays whole.
bool EsDeNombre(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u >= 0x80;
}

// The position after a quoted text or name that starts at `pos` and ends with `cierre`
// (a doubled one stands for itself).
std::size_t TrasCierre(const std::string& s, std::size_t pos, char cierre) {
    for (++pos; pos < s.size(); ++pos) {
        if (s[pos] == cierre) {
            if (pos + 1 < s.size() && s[pos + 1] == cierre) {
                ++pos;
                continue;
            }
            return pos + 1;
        }
    }
    return s.size();
}

// Reads " + 12" or "-3" at `pos`; the number of days and where it ends, or false.
bool LeeDias(const std::string& s, std::size_t pos, long& dias, std::size_t& fin) {
    std::size_t p = pos;
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) {
        ++p;
    }
    if (p >= s.size() || (s[p] != '+' && s[p] != '-')) {
        return false;
    }
    const bool resta = s[p] == '-';
    ++p;
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) {
        ++p;
    }
    const std::size_t cifras = p;
    while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
        ++p;
    }
    // A number that goes on (a decimal point, letters) is not a count of days.
    if (p == cifras || p - cifras > 6 || (p < s.size() && (EsDeNombre(s[p]) || s[p] == '.'))) {
        return false;
    }
    // At most six digits, so stol cannot overflow. For " - 12", dias ends as -12 and fin just
    // after the 2.
    dias = std::stol(s.substr(cifras, p - cifras));
    if (resta) {
        dias = -dias;
    }
    fin = p;
    return true;
}

} // namespace

ConsultaParametrizada::ConsultaParametrizada(const std::string& sql) {
    std::string texto;
    std::size_t pos = 0;
    while (pos < sql.size()) {
        const char c = sql[pos];
        std::size_t sigue = pos + 1;
        if (c == '\'' || c == '"') {
            sigue = TrasCierre(sql, pos, c);
        } else if (c == '[') {
            sigue = TrasCierre(sql, pos, ']');
        } else if (c == '-' && pos + 1 < sql.size() && sql[pos + 1] == '-') {
            // Unlike the block comment, sigue stops on the newline itself, so the newline is
            // copied as ordinary text on the next round.
            sigue = sql.find('\n', pos);
            sigue = sigue == std::string::npos ? sql.size() : sigue;
        } else if (c == '/' && pos + 1 < sql.size() && sql[pos + 1] == '*') {
            sigue = sql.find("*/", pos + 2);
            sigue = sigue == std::string::npos ? sql.size() : sigue + 2;
        } else if (c == '@' && pos + 1 < sql.size() && sql[pos + 1] == '@') {
            sigue = pos + 2;
            while (sigue < sql.size() && EsDeNombre(sql[sigue])) {
                ++sigue;
            }
        } else if (c == '@' && pos + 1 < sql.size() && EsDeNombre(sql[pos + 1])) {
            std::size_t fin = pos + 1;
            while (fin < sql.size() && EsDeNombre(sql[fin])) {
                ++fin;
            }
            Pieza pieza{
                std::move(texto), Cadena::Minusculas(sql.substr(pos + 1, fin - pos - 1)), 0, {}};
            texto.clear();
            std::size_t finDias = fin;
            // For "@Desde - 7" the piece gets dias -7 and suma " - 7", and pos moves past that
            // text. Without a count, finDias stays at the end of the name.
            if (LeeDias(sql, fin, pieza.dias, finDias)) {
                pieza.suma = sql.substr(fin, finDias - fin);
            }
            piezas_.push_back(std::move(pieza));
            pos = finDias;
            continue;
        }
        texto.append(sql, pos, sigue - pos);
        pos = sigue;
    }
    piezas_.push_back(Pieza{std::move(texto), {}, 0, {}});
}

std::vector<std::string> ConsultaParametrizada::Nombres() const {
    std::vector<std::string> nombres;
    for (const Pieza& p : piezas_) {
        if (!p.nombre.empty() &&
            std::find(nombres.begin(), nombres.end(), p.nombre) == nombres.end()) {
            nombres.push_back(p.nombre);
        }
    }
    return nombres;
}

void ConsultaParametrizada::Prepara(const std::map<std::string, Valor>& valores, std::string& texto,
                                    std::vector<Valor>& ligados) const {
    texto.clear();
    ligados.clear();
    for (const Pieza& p : piezas_) {
        texto += p.texto;
        if (p.nombre.empty()) {
            continue;
        }
        // Values are looked up under the lower-case name, so the map's keys must be lower case
        // too.
        const auto valor = valores.find(p.nombre);
        if (valor == valores.end()) {
            throw ErrorBD("Open",
                          "La consulta usa el parámetro @" + p.nombre + ", que no tiene valor.");
        }
        texto += '?';
        // With a date, "@Desde - 7" becomes "?" bound to the date seven days earlier. With any
        // other value it becomes "? - 7", and the engine does the sum.
        if (!p.suma.empty() && valor->second.EsFecha()) {
            ligados.emplace_back(valor->second.ComoFecha().MasDias(p.dias));
        } else {
            texto += p.suma;
            ligados.push_back(valor->second);
        }
    }
}

std::unique_ptr<Cursor>
ConsultaParametrizada::Abre(const ConexionBD& conexion,
                            const std::map<std::string, Valor>& valores) const {
    const auto enlace = conexion.EnlaceFisico();
    if (!enlace) {
        throw ErrorBD("Open", "No hay conexión abierta con la base de datos.");
    }
    std::string texto;
    std::vector<Valor> ligados;
    Prepara(valores, texto, ligados);
    try {
        return enlace->ConsultaLectura(texto, ligados);
    } catch (...) {
        if (!enlace->Vigente()) {
            PoolEnlaces::Descarta(enlace);
        }
        throw;
    }
}
