#pragma once

#include <string>

// The reversible encoding under which passwords are stored. The text is taken as
// Windows-1252 codes; the character at position i (from 1) is shifted by 10 - (i mod 3),
// modulo 256: +9, +8, +10, +9, ... ("abc" is stored as "jjm"). The encoded text has the
// plain text's length and is held, like every text of the program, as UTF-8.
class CodificaPwd {
public:
    // Encodes `plano`. False when a character has no Windows-1252 code (or the text is
    // not well-formed UTF-8): `codificado` then holds what was encoded before it, and
    // `error` the reason.
    static bool Encripta(const std::string& plano, std::string& codificado, std::string& error);
    // The inverse of Encripta, with the same failure rule.
    static bool Desencripta(const std::string& codificado, std::string& plano, std::string& error);

    // The shift on Windows-1252 codes themselves, one byte per character.
    static std::string EncriptaCodigos(const std::string& codigos);
    static std::string DesencriptaCodigos(const std::string& codigos);
};
