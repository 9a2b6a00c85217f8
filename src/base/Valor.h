#pragma once

#include "base/Fecha.h"

#include <string>
#include <variant>
#include <vector>

// One value as the screens and the database component pass it around: nothing (NULL),
// a logical, a whole number, a decimal number, a text (UTF-8) or a date.
class Valor {
public:
    Valor() = default;
    Valor(bool b) : dato_(b) {}
    Valor(int n) : dato_(static_cast<long long>(n)) {}
    Valor(long n) : dato_(static_cast<long long>(n)) {}
    Valor(long long n) : dato_(n) {}
    Valor(double n) : dato_(n) {}
    Valor(const char* s) : dato_(std::string(s)) {}
    Valor(std::string s) : dato_(std::move(s)) {}
    Valor(const Fecha& f) : dato_(f) {}

    bool EsNulo() const { return std::holds_alternative<std::monostate>(dato_); }
    bool EsLogico() const { return std::holds_alternative<bool>(dato_); }
    bool EsEntero() const { return std::holds_alternative<long long>(dato_); }
    bool EsDecimal() const { return std::holds_alternative<double>(dato_); }
    bool EsNumero() const { return EsEntero() || EsDecimal(); }
    bool EsTexto() const { return std::holds_alternative<std::string>(dato_); }
    bool EsFecha() const { return std::holds_alternative<Fecha>(dato_); }

    // The value as the screens show it: numbers without needless decimals, dates as
    // DD/MM/YYYY, logicals as ".T."/".F.", nothing as the empty text.
    std::string Texto() const;
    // The value as a number: texts are read as decimals (0 when they are not numbers).
    double Numero() const;
    long long Entero() const;
    bool Logico() const;
    // The date held, or the default date when the value is not a date.
    Fecha ComoFecha() const;

    bool operator==(const Valor&) const = default;

private:
    std::variant<std::monostate, bool, long long, double, std::string, Fecha> dato_;
};

// A row of a list shown in a grid: element i is shown in column i.
using Fila = std::vector<Valor>;
