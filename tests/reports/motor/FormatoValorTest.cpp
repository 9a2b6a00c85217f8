// How report cells show values: times of day, "S"/"N" flags and sets of stored codes
// printed for people.
#include "reports/motor/FormatoValor.h"

#include <gtest/gtest.h>

namespace {

const FormatoValor::Nombres kEmpresas{{"1", "ALFA COMERCIAL"}, {"7", "SIETE, S.A."}};

TEST(FormatoValor, CadaFormatoMuestraLoQueLaGenteLee) {
    const FormatoValor formato(Fecha{2024, 3, 1, 0, 0, 0}, {{"empresas", kEmpresas}});
    const struct {
        Valor valor;
        const char* formato;
        const char* texto;
    } casos[] = {
        {Fecha{2024, 3, 10, 8, 5, 9}, "hora", "08:05:09"},
        {"2024-03-10 18:05:09", "hora", "18:05:09"},
        {"2024-03-10 18:05:09", "fecha", "10/03/2024"},
        {"09:00:01", "hora", "09:00:01"},
        {"S", "sino", "Sí"},
        {"N  ", "sino", "No"},
        {"{1,7}", "empresas", "ALFA COMERCIAL; SIETE, S.A."},
        {"{1,7}", "", "{1,7}"},
        {Valor(), "empresas", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(formato.Texto(c.valor, c.formato), c.texto)
            << c.valor.Texto() << " " << c.formato;
    }
}

TEST(FormatoValor, UnConjuntoDeCodigosSeNombra) {
    const std::pair<const char*, const char*> casos[] = {
        {"{}", "ninguna"},
        {"", "ninguna"},
        {"{ , }", "ninguna"},
        {"{7}", "SIETE, S.A."},
        {"{1,7}", "ALFA COMERCIAL; SIETE, S.A."},
        // A code that the list does not name is shown as it is.
        {" { 7 , 99 } ", "SIETE, S.A.; 99"},
        {"1", "ALFA COMERCIAL"},
    };
    for (const auto& [codigos, texto] : casos) {
        EXPECT_EQ(FormatoValor::Conjunto(codigos, kEmpresas), texto) << codigos;
    }
}

} // namespace
