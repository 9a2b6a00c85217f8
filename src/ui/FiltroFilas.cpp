/*
 * Filters a grid's rows by one criterion per column, typed in the filter bar. Analiza turns each
 * text into an operator and a case-folded needle. Filtra starts with every row passing and, for
 * each active column, has Prepara build that column's cache, then clears rows with AplicaTexto or
 * AplicaNumero; the columns combine as an AND. The cache holds the folded cell texts joined by
 * NULs, their start offsets and the cell numbers. It is reused until Invalida is called or the row
 * count changes, so edited cells need Invalida first.
 */
#include "ui/FiltroFilas.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Only space, tab, CR and LF are trimmed.
std::string_view Recorta(std::string_view s) {
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blanco(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blanco(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

void FiltroFilas::AgregaPlegado(std::string& destino, std::string_view texto) {
    // Spanish text stays within ASCII and Latin-1, folded here byte by byte without allocating:
    // A-Z, and U+00C0..U+00DE (but for the sign U+00D7), whose small letters lie 0x20 higher.
    // A cell holding anything else (or U+00B5, which folds outside Latin-1) goes through Qt.
    const std::size_t antes = destino.size();
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    const auto* fin = p + texto.size();
    while (p < fin) {
        const unsigned char c = *p;
        if (c < 0x80) {
            destino.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c));
            ++p;
            continue;
        }
        // Qt takes over on a cut-short sequence, a bad continuation byte, any lead byte other than
        // C2/C3 (a character above U+00FF) or U+00B5.
        if (fin - p < 2 || (p[1] & 0xC0) != 0x80 || (c != 0xC2 && c != 0xC3) ||
            (c == 0xC2 && p[1] == 0xB5)) {
            // Earlier content of destino is kept; only this text is folded again.
            destino.resize(antes);
            const QByteArray plegado =
                QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()))
                    .toCaseFolded()
                    .toUtf8();
            destino.append(plegado.constData(), static_cast<std::size_t>(plegado.size()));
            return;
        }
        const unsigned char d = p[1];
        destino.push_back(static_cast<char>(c));
        destino.push_back(
            static_cast<char>(c == 0xC3 && d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d));
        p += 2;
    }
}

std::string FiltroFilas::Pliega(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    AgregaPlegado(s, texto);
    return s;
}

FiltroFilas::Criterio FiltroFilas::Analiza(std::string_view texto) {
    Criterio c;
    // The raw text is kept for display, while the needle is the folded, trimmed text with any
    // operator still in it.
    c.texto = std::string(texto);
    const std::string_view limpio = Recorta(texto);
    if (limpio.empty()) {
        return c;
    }
    c.aguja = Pliega(limpio);
    c.op = Op::Contiene;

    std::size_t largo = 0;
    // Two-character operators are tested first; otherwise "<=5" would read as "<" followed by
    // "=5".
    if (limpio.starts_with("<=")) {
        c.op = Op::MenorIgual;
        largo = 2;
    } else if (limpio.starts_with(">=")) {
        c.op = Op::MayorIgual;
        largo = 2;
    } else if (limpio.starts_with("<>")) {
        c.op = Op::Distinto;
        largo = 2;
    } else if (limpio.starts_with('<')) {
        c.op = Op::Menor;
        largo = 1;
    } else if (limpio.starts_with('>')) {
        c.op = Op::Mayor;
        largo = 1;
    } else if (limpio.starts_with('=')) {
        c.op = Op::Igual;
        largo = 1;
    }
    if (largo > 0) {
        std::string_view resto = Recorta(limpio.substr(largo));
        // std::from_chars rejects a leading '+', so it is dropped here.
        if (resto.starts_with('+')) {
            resto.remove_prefix(1);
        }
        const char* fin = resto.data() + resto.size();
        const auto r = std::from_chars(resto.data(), fin, c.numero);
        // The number counts only if the whole rest parses: "5x" or an empty rest makes it invalid.
        c.numeroValido = !resto.empty() && r.ec == std::errc() && r.ptr == fin;
    }
    return c;
}

void FiltroFilas::Invalida() {
    for (Columna& col : columnas_) {
        col.lista = false;
    }
}

// Returns whether the needle changed. Example: "abc " after "abc" only updates the stored text and
// returns false. An empty text for a column beyond the vector adds no entry.
bool FiltroFilas::PonTexto(std::size_t columna, std::string_view texto) {
    if (columna >= criterios_.size()) {
        if (Recorta(texto).empty()) {
            return false;
        }
        criterios_.resize(columna + 1);
    }
    Criterio nuevo = Analiza(texto);
    Criterio& actual = criterios_[columna];
    const bool cambia = nuevo.aguja != actual.aguja;
    actual = std::move(nuevo);
    return cambia;
}

const std::string& FiltroFilas::Texto(std::size_t columna) const {
    static const std::string vacio;
    return columna < criterios_.size() ? criterios_[columna].texto : vacio;
}

void FiltroFilas::Limpia() {
    criterios_.clear();
}

// True when any column's trimmed text is non-empty.
bool FiltroFilas::Activo() const {
    return std::any_of(criterios_.begin(), criterios_.end(),
                       [](const Criterio& c) { return c.op != Op::Ninguno; });
}

void FiltroFilas::Prepara(std::size_t columna, const std::vector<Fila>& filas) {
    if (columna >= columnas_.size()) {
        columnas_.resize(columna + 1);
    }
    Columna& col = columnas_[columna];
    // The cache is current only when marked ready and built for the same row count (one offset
    // more than rows).
    if (col.lista && col.inicio.size() == filas.size() + 1) {
        return;
    }
    col.textos.clear();
    col.inicio.clear();
    col.numeros.clear();
    col.inicio.reserve(filas.size() + 1);
    col.numeros.reserve(filas.size());
    bool hayNumero = false;
    bool soloNumeros = true;
    std::string celda;
    for (const Fila& fila : filas) {
        col.inicio.push_back(static_cast<std::uint32_t>(col.textos.size()));
        if (columna < fila.size()) {
            const Valor& v = fila[columna];
            if (v.EsNumero()) {
                hayNumero = true;
                col.numeros.push_back(v.Numero());
            } else {
                // A column is numeric only if it holds at least one number and every other cell
                // present is null; rows too short for the column do not count against it.
                soloNumeros = soloNumeros && v.EsNulo();
                col.numeros.push_back(std::numeric_limits<double>::quiet_NaN());
            }
            celda = v.Texto();
            AgregaPlegado(col.textos, celda);
        } else {
            col.numeros.push_back(std::numeric_limits<double>::quiet_NaN());
        }
        // The NUL after each row keeps a needle without NUL from matching across two cells.
        col.textos.push_back('\0');
    }
    col.inicio.push_back(static_cast<std::uint32_t>(col.textos.size()));
    col.numerica = hayNumero && soloNumeros;
    col.lista = true;
}

// This only ever clears rows, so it ANDs with the columns applied before it.
void FiltroFilas::AplicaTexto(const Columna& col, const std::string& aguja) {
    // One scan of the whole column; every hit skips to the next row, rows between hits fail.
    const std::string_view pajar(col.textos);
    const std::size_t n = pasa_.size();
    std::size_t fila = 0; // rows before this one are settled
    std::size_t desde = 0;
    while (fila < n) {
        const std::size_t p = pajar.find(aguja, desde);
        if (p == std::string_view::npos) {
            break;
        }
        // The row holding position p: the last one starting at or before it.
        const auto it = std::upper_bound(col.inicio.begin() + static_cast<std::ptrdiff_t>(fila),
                                         col.inicio.end() - 1, static_cast<std::uint32_t>(p));
        const std::size_t hit = static_cast<std::size_t>(it - col.inicio.begin()) - 1;
        std::fill(pasa_.begin() + static_cast<std::ptrdiff_t>(fila),
                  pasa_.begin() + static_cast<std::ptrdiff_t>(hit), std::uint8_t{0});
        fila = hit + 1;
        // fila is at most n here, and inicio[n] exists, so this read stays in range.
        desde = col.inicio[fila];
    }
    // Rows after the last hit fail.
    std::fill(pasa_.begin() + static_cast<std::ptrdiff_t>(fila), pasa_.end(), std::uint8_t{0});
}

void FiltroFilas::AplicaNumero(const Columna& col, const Criterio& c) {
    const double x = c.numero;
    for (std::size_t i = 0; i < pasa_.size(); ++i) {
        const double v = col.numeros[i];
        bool ok = false;
        if (!std::isnan(v)) {
            switch (c.op) {
            case Op::Menor:
                ok = v < x;
                break;
            case Op::MenorIgual:
                ok = v <= x;
                break;
            case Op::Mayor:
                ok = v > x;
                break;
            case Op::MayorIgual:
                ok = v >= x;
                break;
            case Op::Igual:
                ok = v == x;
                break;
            case Op::Distinto:
                ok = v != x;
                break;
            default:
                ok = true;
                break;
            }
        }
        // ANDs with earlier columns; a NaN cell (text, null or missing) fails every comparison.
        pasa_[i] = static_cast<std::uint8_t>(pasa_[i] & static_cast<std::uint8_t>(ok));
    }
}

void FiltroFilas::Filtra(const std::vector<Fila>& filas, std::vector<std::uint32_t>& salida) {
    // Every row starts passing on each call.
    pasa_.assign(filas.size(), 1);
    for (std::size_t c = 0; c < criterios_.size(); ++c) {
        const Criterio& cr = criterios_[c];
        if (cr.op == Op::Ninguno) {
            continue;
        }
        Prepara(c, filas);
        const Columna& col = columnas_[c];
        // Comparisons are numeric only on numeric columns, and an unparsable number there ignores
        // the criterion. On other columns the whole typed text, operator included, is searched as
        // a substring: "<5" looks for "<5".
        if (cr.op != Op::Contiene && col.numerica) {
            if (cr.numeroValido) {
                AplicaNumero(col, cr);
            }
        } else {
            AplicaTexto(col, cr.aguja);
        }
    }
    salida.clear();
    // Passing rows are listed in ascending index order.
    for (std::size_t i = 0; i < pasa_.size(); ++i) {
        if (pasa_[i] != 0) {
            salida.push_back(static_cast<std::uint32_t>(i));
        }
    }
}
