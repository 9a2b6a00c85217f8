#pragma once

#include <string>

// Conversion between the program's UTF-8 text and the single-byte Windows-1252 code page
// in which the settings files of Windows tools and the stored passwords are written.
// The five codes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the C1 control characters U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows
// itself converts them, so every one of the 256 codes has a character and back.
class Cp1252 {
public:
    // The character of one code.
    static char32_t Caracter(unsigned char codigo);
    // The code of one character; false when Windows-1252 has none for it.
    static bool Codigo(char32_t caracter, unsigned char& codigo);

    // Windows-1252 bytes as UTF-8 text (never fails).
    static std::string AUtf8(const std::string& bytes);
    // UTF-8 text as Windows-1252 bytes. Stops at the first character without a code (or at
    // a malformed UTF-8 sequence), leaving in `bytes` what was converted before it, and
    // returns false.
    static bool DesdeUtf8(const std::string& utf8, std::string& bytes);

    // True when the bytes are well-formed UTF-8.
    static bool EsUtf8(const std::string& bytes);
    // UTF-8 text in which every byte that is not part of a well-formed UTF-8 sequence is
    // taken as a Windows-1252 code, as files written by older Windows tools hold them.
    static std::string Normaliza(const std::string& bytes);

    // Appends the UTF-8 form of one character.
    static void AgregaUtf8(std::string& destino, char32_t caracter);
    // Reads the character at `pos` of a UTF-8 text and moves `pos` past it; false (and
    // `pos` unchanged) when no well-formed sequence starts there.
    static bool LeeUtf8(const std::string& texto, std::size_t& pos, char32_t& caracter);
};
