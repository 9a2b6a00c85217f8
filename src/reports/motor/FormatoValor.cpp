/*
 * Turns a database value into the text a report shows for one of the format names a report file
 * may give. Texto checks the fixed format names first, then the lists handed to the constructor,
 * and otherwise shows the value's own text without trailing blanks. Conjunto, which Texto uses for
 * lists, maps a stored set of codes to their names.
 */
#include "reports/motor/FormatoValor.h"

#include "base/Cadena.h"

#include <cstdio>

namespace {

// Drops only spaces and tabs at the end, so leading blanks stay: "  ab \t" becomes "  ab".
std::string SinBlancosFinales(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
    return s;
}

// A date-time value, or a text the databases write for one.
bool LeeFecha(const Valor& valor, Fecha& f) {
    if (valor.EsFecha()) {
        f = valor.ComoFecha();
        return true;
    }
    // Anything else must be ISO text. On false, callers fall back to the plain text.
    return Fecha::DesdeIso(valor.Texto(), f);
}

} // namespace

FormatoValor::FormatoValor(const Fecha& hoy, Listas listas)
    : hoy_(hoy), listas_(std::move(listas)) {}

std::string FormatoValor::Texto(const Valor& valor, const std::string& formato) const {
    // A null shows as empty in every format, before any format name is looked at.
    if (valor.EsNulo()) {
        return {};
    }
    Fecha f;
    if (formato == "dias") {
        if (!LeeFecha(valor, f)) {
            return SinBlancosFinales(valor.Texto());
        }
        // Both sides are cut to the day first, so the hour of either never changes the count.
        return std::to_string(hoy_.SoloFecha().DiasHasta(f.SoloFecha()));
    }
    // Only a text is parsed here. A real date value falls through to its own text at the end.
    if (formato == "fecha" && !valor.EsFecha() && Fecha::DesdeIso(valor.Texto(), f)) {
        return f.Texto();
    }
    if (formato == "hora" && LeeFecha(valor, f)) {
        char hora[16];
        // HH:MM:SS needs 9 bytes, and snprintf truncates to the 16-byte buffer rather than
        // overrunning it.
        std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", f.hora, f.minuto, f.segundo);
        return hora;
    }
    if (formato == "sino") {
        if (valor.EsLogico()) {
            return valor.Logico() ? "Sí" : "No";
        }
        std::string t = SinBlancosFinales(valor.Texto());
        // Only a lone S or N in either case is mapped. Any other text, such as "Si", is shown as
        // it is.
        if (t == "S" || t == "s") {
            return "Sí";
        }
        if (t == "N" || t == "n") {
            return "No";
        }
        return t;
    }
    // Looked up after the fixed names with the format exactly as given, so a list named like a
    // fixed format is never reached.
    if (const auto lista = listas_.find(formato); lista != listas_.end()) {
        return Conjunto(valor.Texto(), lista->second);
    }
    return SinBlancosFinales(valor.Texto());
}

std::string FormatoValor::Conjunto(const std::string& codigos, const Nombres& nombres) {
    std::string dentro = Cadena::Recorta(codigos);
    // Braces are stripped only as a pair: "{1,7}" gives "1,7", and a lone "7" stays as it is.
    if (dentro.size() >= 2 && dentro.front() == '{' && dentro.back() == '}') {
        dentro = dentro.substr(1, dentro.size() - 2);
    }
    std::string r;
    for (const std::string& codigo : Cadena::Partes(dentro, ',')) {
        // Empty parts are skipped, so "{}" yields no codes and "1,,7" yields two.
        if (codigo.empty()) {
            continue;
        }
        // A code with no entry, or whose entry is empty, shows as the code itself.
        const auto nombre = nombres.find(Cadena::Minusculas(codigo));
        r += (r.empty() ? "" : "; ") +
             (nombre != nombres.end() && !nombre->second.empty() ? nombre->second : codigo);
    }
    return r.empty() ? "ninguna" : r;
}
