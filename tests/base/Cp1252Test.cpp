#include "base/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, CadaCodigoTieneSuCaracterYVuelve) {
    for (int c = 0; c < 256; ++c) {
        unsigned char codigo = 0;
        ASSERT_TRUE(Cp1252::Codigo(Cp1252::Caracter(static_cast<unsigned char>(c)), codigo)) << c;
        EXPECT_EQ(codigo, c);
    }
    // The five codes Windows-1252 leaves undefined stand for the C1 controls, as in Windows.
    for (const unsigned char c : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(Cp1252::Caracter(c), static_cast<char32_t>(c));
    }
    EXPECT_EQ(Cp1252::Caracter(0x80), U'€');
    EXPECT_EQ(Cp1252::Caracter(0xF1), U'ñ');
}

TEST(Cp1252, ConvierteTextosYRechazaLoQueNoTieneCodigo) {
    std::string bytes;
    EXPECT_TRUE(Cp1252::DesdeUtf8("Peña €", bytes));
    EXPECT_EQ(bytes, "Pe\xF1"
                     "a \x80");
    EXPECT_EQ(Cp1252::AUtf8(bytes), "Peña €");
    EXPECT_FALSE(Cp1252::DesdeUtf8("ab漢c", bytes));
    EXPECT_EQ(bytes, "ab"); // what was converted before the character without a code
    EXPECT_FALSE(Cp1252::DesdeUtf8("\xC2\x80", bytes)); // U+0080 has no code
    // Stray bytes among UTF-8 text are taken as Windows-1252.
    EXPECT_EQ(Cp1252::Normaliza("Ñu\xF1"
                                "o €"),
              "Ñuño €");
    EXPECT_TRUE(Cp1252::EsUtf8("Ñuño"));
    EXPECT_FALSE(Cp1252::EsUtf8("Nu\xF1o"));
}
