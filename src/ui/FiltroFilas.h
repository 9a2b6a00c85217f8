#pragma once

#include "base/Valor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The filter bar of an array grid, without the widgets: one text per column (column i looks at
// element i of each row) and the test of every row against them.
//
// A row passes when, for every column whose text is not blank, that text (trimmed, case
// ignored) occurs in the cell's text. In a numeric column a text starting with "<", ">" or "="
// (also "<=", ">=", "<>") compares the cell's number with the number after it; an operator not
// yet followed by a number restricts nothing, so the rows stay while the user is still typing.
//
// Speed matters (a keystroke on 100,000 rows): the folded texts of a column are built once, the
// first time a filter needs that column after the data changed, into one buffer with a NUL
// after each cell; a keystroke is then one substring scan over that buffer.
class FiltroFilas {
public:
    // The data changed (replaced or edited in place): the folded texts are rebuilt when needed.
    void Invalida();

    // Sets the text of the box of `columna` (from 0). True when the rows that pass may change.
    bool PonTexto(std::size_t columna, std::string_view texto);
    const std::string& Texto(std::size_t columna) const;
    // Empties every box.
    void Limpia();
    // True when some box restricts the rows.
    bool Activo() const;

    // Leaves in `salida` the positions in `filas` of the rows that pass every box.
    void Filtra(const std::vector<Fila>& filas, std::vector<std::uint32_t>& salida);

    // `texto` with its case folded (UTF-8 in and out; accented letters too).
    static std::string Pliega(std::string_view texto);

private:
    enum class Op { Ninguno, Contiene, Menor, MenorIgual, Mayor, MayorIgual, Igual, Distinto };

    struct Criterio {
        std::string texto;   // as typed
        std::string aguja;   // trimmed and folded, for the substring test
        Op op = Op::Ninguno; // comparison asked for when the column is numeric
        double numero = 0;
        bool numeroValido = false;
    };

    struct Columna {
        bool lista = false;
        bool numerica = false;
        std::string textos;                // folded cell texts, each followed by a NUL
        std::vector<std::uint32_t> inicio; // where each row's text starts; one more at the end
        std::vector<double> numeros;       // the cell's number, NaN when the cell is no number
    };

    static Criterio Analiza(std::string_view texto);
    static void AgregaPlegado(std::string& destino, std::string_view texto);
    void Prepara(std::size_t columna, const std::vector<Fila>& filas);
    void AplicaTexto(const Columna& col, const std::string& aguja);
    void AplicaNumero(const Columna& col, const Criterio& c);

    std::vector<Criterio> criterios_;
    std::vector<Columna> columnas_;
    std::vector<std::uint8_t> pasa_; // kept between keystrokes so filtering allocates nothing
};
