#pragma once

#include <string>
#include <vector>

// Small text routines the whole program shares.
class Cadena {
public:
    // Without the blanks (spaces, tabs, line ends) around it.
    static std::string Recorta(const std::string& texto);
    // With the ASCII letters in lower case; other bytes (UTF-8 included) as they are.
    static std::string Minusculas(std::string texto);
    // Trimmed and in lower case: a name or key as it is compared when neither the case nor
    // the blanks around it count (as the database compares keys).
    static std::string Llave(const std::string& texto);
    // The pieces of `texto` between the separators, each without the blanks around it; an
    // empty text gives one empty piece, as does each pair of separators with nothing between.
    static std::vector<std::string> Partes(const std::string& texto, char separador);
};
