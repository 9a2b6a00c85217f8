#pragma once

#include "base/Fecha.h"
#include "base/Valor.h"

#include <string>

// How a report shows a value in one of the formats a report file may name.
class FormatoValor {
public:
    // "texto" (or none): the value as it is, trailing blanks dropped, dates as DD/MM/YYYY;
    // "numero": the number; "fecha": DD/MM/YYYY; "dias": whole days from `hoy` to the date,
    // negative when it is past; "sino": "S"/"N" (or a logical) as "Sí"/"No".
    static std::string Texto(const Valor& valor, const std::string& formato, const Fecha& hoy);
};
