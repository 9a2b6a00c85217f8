#include "ui/FiltroFilas.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// Rows: text, number, text with accents, date.
std::vector<Fila> Datos() {
    return {
        {"Ana López", 10, "NÓMINA Ñandú", Fecha{2024, 1, 31}},
        {"BENITO", 25.5, "ñandú", Fecha{2023, 12, 1}},
        {"  carla  ", -3, "Árbol", Valor()},
        {"Dario", Valor(), "arbol", Fecha{2024, 2, 1}},
    };
}

std::vector<std::uint32_t> Filtra(FiltroFilas& f, const std::vector<Fila>& filas) {
    std::vector<std::uint32_t> salida;
    f.Filtra(filas, salida);
    return salida;
}

} // namespace

TEST(FiltroFilas, UnaCajaPorColumna) {
    struct Caso {
        std::size_t columna;
        const char* texto;
        std::vector<std::uint32_t> filas;
    };
    const Caso casos[] = {
        {0, "", {0, 1, 2, 3}},
        {0, "   ", {0, 1, 2, 3}},
        {0, "a", {0, 2, 3}},
        {0, "  BeNi  ", {1}},
        {0, "carla", {2}}, // blanks of the cell do not matter, those of the box are trimmed
        {0, "a l", {0}},   // inner blanks count
        {0, "zz", {}},
        {2, "ñandú", {0, 1}}, // accented capitals fold too
        {2, "ÑANDÚ", {0, 1}},
        {2, "árbol", {2}}, // accents are not ignored
        {2, "ó", {0}},
        {3, "/2024", {0, 3}}, // dates are looked at as shown, DD/MM/YYYY
        {1, "5", {1}},        // a numeric column without operator: substring of the shown text
        {1, ">10", {1}},
        {1, ">=10", {0, 1}},
        {1, "< 0", {2}},
        {1, "<=10", {0, 2}},
        {1, "=25.5", {1}},
        {1, "= 10 ", {0}},
        {1, "<>10", {1, 2}},    // an empty cell is no number: it never passes a comparison
        {1, ">", {0, 1, 2, 3}}, // operator still waiting for its number
        {1, ">x", {0, 1, 2, 3}},
        {0, ">a", {}}, // text column: the operator is just text
        {7, "a", {}},  // a column beyond the row's elements shows nothing
    };
    const auto filas = Datos();
    for (const Caso& c : casos) {
        FiltroFilas f;
        f.PonTexto(c.columna, c.texto);
        EXPECT_EQ(Filtra(f, filas), c.filas) << "column " << c.columna << " \"" << c.texto << "\"";
    }
}

TEST(FiltroFilas, VariasCajasYVaciarlasDevuelveTodo) {
    const auto filas = Datos();
    FiltroFilas f;
    EXPECT_FALSE(f.Activo());
    EXPECT_TRUE(f.PonTexto(0, "a"));
    EXPECT_TRUE(f.PonTexto(2, "arbol"));
    EXPECT_TRUE(f.Activo());
    EXPECT_EQ(Filtra(f, filas), (std::vector<std::uint32_t>{3}));
    EXPECT_FALSE(f.PonTexto(2, " arbol ")) << "same criterion, nothing to redo";
    EXPECT_EQ(f.Texto(2), " arbol ");

    f.PonTexto(0, "");
    f.PonTexto(2, "  ");
    EXPECT_FALSE(f.Activo());
    EXPECT_EQ(Filtra(f, filas), (std::vector<std::uint32_t>{0, 1, 2, 3}));
}

TEST(FiltroFilas, DatosCambiadosSeVuelvenAPlegarTrasInvalidar) {
    auto filas = Datos();
    FiltroFilas f;
    f.PonTexto(0, "benito");
    EXPECT_EQ(Filtra(f, filas), (std::vector<std::uint32_t>{1}));
    filas[3][0] = "Benito Juárez";
    f.Invalida();
    EXPECT_EQ(Filtra(f, filas), (std::vector<std::uint32_t>{1, 3}));
    filas.push_back({"benitez"}); // a different number of rows is noticed without Invalida
    f.PonTexto(0, "benit");
    EXPECT_EQ(Filtra(f, filas), (std::vector<std::uint32_t>{1, 3, 4}));
}

TEST(FiltroFilas, PliegaUtf8) {
    EXPECT_EQ(FiltroFilas::Pliega("ÑANDÚ Ábc"), "ñandú ábc");
    EXPECT_EQ(FiltroFilas::Pliega("MiXto 12"), "mixto 12");
}

TEST(FiltroFilas, PliegaComoQtEnTodoLatin1) {
    for (char16_t u = 0x20; u <= 0xFF; ++u) {
        const QString letra(QChar{u});
        const std::string utf8 = letra.toStdString();
        EXPECT_EQ(FiltroFilas::Pliega(utf8), letra.toCaseFolded().toStdString())
            << "U+" << std::hex << static_cast<int>(u);
    }
    EXPECT_EQ(FiltroFilas::Pliega("ΣΟΦΊΑ Ñ"), "σοφία ñ"); // beyond Latin-1: through Qt
}
