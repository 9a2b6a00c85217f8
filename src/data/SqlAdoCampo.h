#pragma once

#include <string>
#include <vector>

// One entry of the field list of SQLSELECT: a column expression used as written
// ("Distinct(Tiponom)", "pf.funcion"), optionally with a type letter that asks for a logical
// ("L") or a date ("D"). The expression "BITMAP" is a placeholder: it is not selected, and
// every result row holds an empty text at its position (a slot for a picture column).
struct SqlAdoCampo {
    std::string expresion;
    std::string tipo; // "" for a plain field

    SqlAdoCampo(const char* e) : expresion(e) {}
    SqlAdoCampo(std::string e) : expresion(std::move(e)) {}
    SqlAdoCampo(std::string e, std::string t) : expresion(std::move(e)), tipo(std::move(t)) {}

    bool EsPar() const { return !tipo.empty(); }
};

using SqlAdoCampos = std::vector<SqlAdoCampo>;
