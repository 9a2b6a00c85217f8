#pragma once

#include "data/Cursor.h"

#include <vector>

// A whole result held in memory, read at once so that its link is free again.
class CursorMemoria final : public Cursor {
public:
    std::vector<Columna> columnas;
    std::vector<std::vector<Valor>> filas;
    std::size_t actual = 0;

    bool HayFila() const override { return actual < filas.size(); }
    bool Siguiente() override {
        if (actual < filas.size()) {
            ++actual;
        }
        return HayFila();
    }
    int Columnas() const override { return static_cast<int>(columnas.size()); }
    const Columna& DeColumna(int i) const override {
        return columnas.at(static_cast<std::size_t>(i));
    }
    Valor Dato(int i) const override { return filas.at(actual).at(static_cast<std::size_t>(i)); }
};
