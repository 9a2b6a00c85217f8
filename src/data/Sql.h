#pragma once

#include <string>

// The one way a value enters the text of an SQL statement.
class Sql {
public:
    // The text as an SQL string literal: between single quotes, each quote inside doubled,
    // so that no value can end the literal early and change the statement around it.
    static std::string Texto(const std::string& valor);
};
