#include "reports/motor/FormatoValor.h"

namespace {

std::string SinBlancosFinales(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
    return s;
}

} // namespace

std::string FormatoValor::Texto(const Valor& valor, const std::string& formato, const Fecha& hoy) {
    if (valor.EsNulo()) {
        return {};
    }
    if (formato == "dias") {
        Fecha f;
        if (valor.EsFecha()) {
            f = valor.ComoFecha();
        } else if (!Fecha::DesdeIso(valor.Texto(), f)) {
            return SinBlancosFinales(valor.Texto());
        }
        return std::to_string(hoy.SoloFecha().DiasHasta(f.SoloFecha()));
    }
    if (formato == "fecha") {
        Fecha f;
        if (!valor.EsFecha() && Fecha::DesdeIso(valor.Texto(), f)) {
            return f.Texto();
        }
    }
    if (formato == "sino") {
        if (valor.EsLogico()) {
            return valor.Logico() ? "Sí" : "No";
        }
        const std::string t = SinBlancosFinales(valor.Texto());
        if (t == "S" || t == "s") {
            return "Sí";
        }
        if (t == "N" || t == "n") {
            return "No";
        }
        return t;
    }
    return SinBlancosFinales(valor.Texto());
}
