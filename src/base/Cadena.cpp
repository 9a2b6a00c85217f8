/*
 * Shared text helpers built on trimming. Recorta cuts the blanks at both ends, Llave trims and
 * then lowercases, and Partes splits on a separator and trims each piece.
 */
#include "base/Cadena.h"

#include <algorithm>
#include <cctype>

std::string Cadena::Recorta(const std::string& texto) {
    const char* const blancos = " \t\r\n";
    const auto inicio = texto.find_first_not_of(blancos);
    if (inicio == std::string::npos) {
        return {};
    }
    // find_last_not_of cannot fail here, because a non-blank exists. For "  ab " the start is 2
    // and the last is 3, so the length is 2.
    return texto.substr(inicio, texto.find_last_not_of(blancos) - inicio + 1);
}

std::string Cadena::Minusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) {
        return static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    });
    return texto;
}

std::string Cadena::Llave(const std::string& texto) {
    return Minusculas(Recorta(texto));
}

std::vector<std::string> Cadena::Partes(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t hasta = texto.find(separador, desde);
        // When hasta is npos, substr takes the rest of the text, so the last piece is kept even
        // when it is empty after a trailing separator.
        partes.push_back(Recorta(texto.substr(desde, hasta - desde)));
        if (hasta == std::string::npos) {
            return partes;
        }
        desde = hasta + 1;
    }
}
