/*
 * Converts a Valor to text, number, whole number, logical or date. Each conversion checks which
 * alternative the variant holds and falls back to a neutral result otherwise.
 */
#include "base/Valor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::string Valor::Texto() const {
    if (EsTexto()) {
        return std::get<std::string>(dato_);
    }
    if (EsEntero()) {
        return std::to_string(std::get<long long>(dato_));
    }
    if (EsDecimal()) {
        const double d = std::get<double>(dato_);
        // Whole decimals below 1e15 print without a point, so 3.0 shows as "3". Other values use
        // ten significant digits, so 0.1 shows as "0.1".
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
            return std::to_string(static_cast<long long>(d));
        }
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.10g", d);
        return buf;
    }
    if (EsLogico()) {
        return std::get<bool>(dato_) ? ".T." : ".F.";
    }
    if (EsFecha()) {
        return std::get<Fecha>(dato_).Texto();
    }
    // Null gives the empty text.
    return {};
}

double Valor::Numero() const {
    if (EsEntero()) {
        return static_cast<double>(std::get<long long>(dato_));
    }
    if (EsDecimal()) {
        return std::get<double>(dato_);
    }
    if (EsLogico()) {
        return std::get<bool>(dato_) ? 1 : 0;
    }
    if (EsTexto()) {
        // strtod reads the leading number and ignores the rest, so "12abc" gives 12 and "abc"
        // gives 0.
        return std::strtod(std::get<std::string>(dato_).c_str(), nullptr);
    }
    return 0;
}

long long Valor::Entero() const {
    if (EsEntero()) {
        return std::get<long long>(dato_);
    }
    // Saturated: a number beyond the range (or not a number) must not be converted as it is.
    const double n = Numero();
    if (std::isnan(n)) {
        return 0;
    }
    // The limits sit just inside the long long range, so the cast stays defined; 1e19 gives the
    // maximum.
    if (n >= 9.2e18) {
        return std::numeric_limits<long long>::max();
    }
    if (n <= -9.2e18) {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(n);
}

bool Valor::Logico() const {
    if (EsLogico()) {
        return std::get<bool>(dato_);
    }
    // A text counts as true when it reads as a non-zero number. Dates and null read as 0, so they
    // are false.
    return Numero() != 0;
}

Fecha Valor::ComoFecha() const {
    if (EsFecha()) {
        return std::get<Fecha>(dato_);
    }
    return Fecha{};
}
