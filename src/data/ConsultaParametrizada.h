#pragma once

#include "base/Valor.h"
#include "data/ConexionBD.h"
#include "data/Cursor.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A query with named parameters. "@nombre" in its text stands for the value given under that
// name (letter case aside); the engine binds the value to a "?" marker, so no value ever
// becomes part of the statement's text. A date parameter followed by "+ N" or "- N" (N a
// whole number) is bound as the date N days later or earlier, which is what SQL Server makes
// of a date-time plus a number; the same text thus means the same on every engine. Names
// inside quotes, brackets or comments are not parameters, and neither are the server's own
// "@@" names.
class ConsultaParametrizada {
public:
    explicit ConsultaParametrizada(const std::string& sql);

    // The names referred to, lower case, each once, in order of first appearance.
    std::vector<std::string> Nombres() const;

    // The text for the engine, with a "?" for each reference, and the values for its
    // markers in order. `valores` is keyed by lower-case name. Throws ErrorBD("Open", ...)
    // when a name has no value.
    void Prepara(const std::map<std::string, Valor>& valores, std::string& texto,
                 std::vector<Valor>& ligados) const;

    // Runs the query on an open connection, as one that may only read (a report's: see
    // Enlace::ConsultaLectura). Throws ErrorBD("Open", ...).
    std::unique_ptr<Cursor> Abre(const ConexionBD& conexion,
                                 const std::map<std::string, Valor>& valores) const;

private:
    struct Pieza {
        std::string texto;  // fixed text before the reference (or the whole tail)
        std::string nombre; // lower case; empty for the tail
        long dias = 0;      // "+ N" / "- N" after the reference
        std::string suma;   // that text as written, kept when the value is not a date
    };
    std::vector<Pieza> piezas_;
};
