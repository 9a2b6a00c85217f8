#pragma once

#include "base/Valor.h"

#include <string>

// The rows of one query as an engine hands them over, forward only. Made positioned on the
// first row (or at the end of an empty result).
class Cursor {
public:
    struct Columna {
        std::string nombre;
        int tipoAdo = 0;
    };

    virtual ~Cursor() = default;
    // False when there is no current row.
    virtual bool HayFila() const = 0;
    // Moves to the next row; false at the end.
    virtual bool Siguiente() = 0;
    virtual int Columnas() const = 0;
    virtual const Columna& DeColumna(int i) const = 0;
    // The value of column `i` of the current row.
    virtual Valor Dato(int i) const = 0;
};
