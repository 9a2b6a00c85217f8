/*
 * Checks how Valor turns each kind of value into the text the screens show, and how Fecha counts
 * whole days between dates and adds days, ignoring the time of day in both.
 */
#include "base/Valor.h"

#include <gtest/gtest.h>

TEST(Valor, TextoComoLoMuestranLasPantallas) {
    EXPECT_EQ(Valor().Texto(), "");
    EXPECT_EQ(Valor(7).Texto(), "7");
    EXPECT_EQ(Valor(12.5).Texto(), "12.5");
    EXPECT_EQ(Valor(12.0).Texto(), "12");
    EXPECT_EQ(Valor(true).Texto(), ".T.");
    EXPECT_EQ(Valor(Fecha{2024, 1, 31, 10, 0, 0}).Texto(), "31/01/2024");
}

TEST(Fecha, DiasEntreFechasSinContarLaHora) {
    const Fecha hoy{2024, 2, 28, 23, 59, 0};
    EXPECT_EQ(hoy.DiasHasta(Fecha{2024, 2, 28, 0, 0, 0}), 0);
    EXPECT_EQ(hoy.DiasHasta(Fecha{2024, 3, 1, 0, 0, 1}), 2);
    EXPECT_EQ(hoy.DiasHasta(Fecha{2024, 2, 25}), -3);
    EXPECT_EQ(hoy.MasDias(2).Texto(), "01/03/2024");
}
