#pragma once

#include "base/Fecha.h"
#include "base/Valor.h"

#include <map>
#include <string>

// How a report shows a value in one of the formats a report file may name.
class FormatoValor {
public:
    // The names of one list of a report file, by code (trimmed, lower case).
    using Nombres = std::map<std::string, std::string>;
    // The lists of a report file, by their names (lower case, without accents).
    using Listas = std::map<std::string, Nombres>;

    // `hoy` is the day the "dias" format counts from.
    explicit FormatoValor(const Fecha& hoy, Listas listas = {});

    // "texto" (or none): the value as it is, trailing blanks dropped, dates as DD/MM/YYYY;
    // "numero": the number; "fecha": DD/MM/YYYY; "hora": HH:MM:SS; "dias": whole days from
    // `hoy` to the date, negative when it is past; "sino": "S"/"N" (or a logical) as
    // "Sí"/"No"; the name of a list: see Conjunto.
    std::string Texto(const Valor& valor, const std::string& formato) const;

    // A set of codes as the program stores it ("{1,7}", and "{}" for none), or a lone code,
    // as the names of its codes separated by "; ", a code without a name as the code itself,
    // and no code at all as "ninguna".
    static std::string Conjunto(const std::string& codigos, const Nombres& nombres);

private:
    Fecha hoy_;
    Listas listas_;
};
