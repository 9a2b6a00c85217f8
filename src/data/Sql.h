#pragma once

#include <string>

// The one way a value enters the text of an SQL statement.
class Sql {
public:
    // The text as an SQL string literal: between single quotes, each quote inside doubled,
    // so that no value can end the literal early and change the statement around it.
    static std::string Texto(const std::string& valor);
    // A name as a quoted identifier ("name", with any double quote inside doubled).
    static std::string Identificador(const std::string& nombre);
    // `texto` between `abre` and `cierra`, each `cierra` inside doubled: the escaping rule that
    // literals, identifiers and braced connection-string values share.
    static std::string Delimita(const std::string& texto, char abre, char cierra);
};
