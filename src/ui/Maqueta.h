#pragma once

#include "ui/TFont.h"

#include <optional>
#include <string>

class TArrayBrowse;
class TArrayBrwColumn;
class TBtnBmp;
class TControl;
class TLabel;

// The layout pieces every screen places the same way: a label, a button, a grid column, each
// at its bounds (left, top, width, height) with its text and, when given, its font. A screen
// sets what is its own (colours, handlers) and ends each control with Create.
class Maqueta {
public:
    struct Marco {
        int left;
        int top;
        int width;
        int height;
    };

    static TLabel* Etiqueta(TControl* padre, const Marco& m, const std::string& texto,
                            const std::optional<TFont>& fuente = {});
    static TBtnBmp* Boton(TControl* padre, const Marco& m, const std::string& texto,
                          const std::string& bitmap = {}, const std::optional<TFont>& fuente = {});
    static TArrayBrwColumn* Columna(TArrayBrowse* lista, const std::string& titulo, int ancho,
                                    const std::optional<TFont>& fuente = {});
};
