/*
 * Checks the stored encoding of passwords. Each known case encodes to its expected Windows-1252
 * text and decodes back. Every one of the 256 codes survives a round trip at three starting
 * offsets. A character with no code fails and returns what was encoded before it.
 */
#include "accounts/CodificaPwd.h"

#include "base/Cp1252.h"

#include <gtest/gtest.h>

TEST(CodificaPwd, CodificaComoSeGuardan) {
    struct Caso {
        const char* plano;
        const char* codificado;
    };
    const Caso casos[] = {
        {"", ""},
        {"abc", "jjm"},
        {"abcd", "jjmm"}, // the fourth is shifted like the first
        {"admin123", "jlwrv;;;"},
        {"ÿ", "\x08"},              // 255 + 9 passes 255
        {"Ñ", "Ú"},                 // Windows-1252 209 + 9 = 218
        {"€", "‰"},                 // 0x80 + 9 = 0x89
        {"x\xC2\x81", "\xC2\x81‰"}, // 120 + 9 = 0x81, a C1 control; 0x81 + 8 = 0x89
    };
    for (const Caso& c : casos) {
        std::string codificado;
        std::string plano;
        std::string error;
        ASSERT_TRUE(CodificaPwd::Encripta(c.plano, codificado, error)) << c.plano << error;
        EXPECT_EQ(codificado, c.codificado) << c.plano;
        ASSERT_TRUE(CodificaPwd::Desencripta(codificado, plano, error));
        EXPECT_EQ(plano, c.plano);
    }
}

TEST(CodificaPwd, IdaYVueltaDeLos256CodigosEnCadaPosicion) {
    std::string codigos;
    for (int c = 0; c < 256; ++c) {
        codigos += static_cast<char>(c);
    }
    // The shift cycles by position (a+9, b+8, c+10 give "jjm"), so offsets 0 to 2 put every code
    // under each of the three shifts.
    for (int desfase = 0; desfase < 3; ++desfase) {
        const std::string texto =
            Cp1252::AUtf8(std::string(static_cast<std::size_t>(desfase), 'a') + codigos);
        std::string codificado;
        std::string plano;
        std::string error;
        ASSERT_TRUE(CodificaPwd::Encripta(texto, codificado, error));
        std::string bytes;
        ASSERT_TRUE(Cp1252::DesdeUtf8(codificado, bytes));
        // One byte out for each byte in, even where a code plus its shift passes 255 and wraps.
        EXPECT_EQ(bytes.size(), codigos.size() + static_cast<std::size_t>(desfase));
        ASSERT_TRUE(CodificaPwd::Desencripta(codificado, plano, error));
        EXPECT_EQ(plano, texto);
    }
}

TEST(CodificaPwd, UnCaracterSinCodigoFallaYDevuelveLoHecho) {
    std::string codificado;
    std::string error;
    EXPECT_FALSE(CodificaPwd::Encripta("ab漢c", codificado, error));
    // The two characters before the one with no code stay in the output.
    EXPECT_EQ(codificado, "jj");
    EXPECT_FALSE(error.empty());
}
