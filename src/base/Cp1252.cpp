/*
 * Converts between Windows-1252 bytes and UTF-8 by way of single characters. Caracter and Codigo
 * map one code in each direction, using the table only for 0x80 to 0x9F, while AgregaUtf8 and
 * LeeUtf8 write and read one UTF-8 sequence. AUtf8, DesdeUtf8, EsUtf8 and Normaliza loop over a
 * whole text with these, so every multi-byte rule lives in LeeUtf8 alone.
 */
#include "base/Cp1252.h"

namespace {

// Characters of the codes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr char32_t kAltos[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t Cp1252::Caracter(unsigned char codigo) {
    if (codigo >= 0x80 && codigo <= 0x9F) {
        // The index is the code less 0x80, so 0x80 takes element 0 and 0x9F takes element 31.
        return kAltos[codigo - 0x80];
    }
    return codigo;
}

bool Cp1252::Codigo(char32_t caracter, unsigned char& codigo) {
    // Below 0x80 and from 0xA0 to 0xFF the code equals the character, so only the 32 table entries
    // need a search.
    if (caracter < 0x80 || (caracter >= 0xA0 && caracter <= 0xFF)) {
        codigo = static_cast<unsigned char>(caracter);
        return true;
    }
    // A linear search over the 32 entries. A character found nowhere, such as U+0100, gets no
    // code.
    for (unsigned i = 0; i < 32; ++i) {
        if (kAltos[i] == caracter) {
            codigo = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

void Cp1252::AgregaUtf8(std::string& destino, char32_t c) {
    // Each branch picks the shortest form for its range. For example, U+00E9 is below 0x800, so it
    // becomes the two bytes 0xC3 0xA9.
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | (c >> 6));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += static_cast<char>(0xE0 | (c >> 12));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (c >> 18));
        destino += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Cp1252::LeeUtf8(const std::string& texto, std::size_t& pos, char32_t& caracter) {
    if (pos >= texto.size()) {
        return false;
    }
    const auto b0 = static_cast<unsigned char>(texto[pos]);
    if (b0 < 0x80) {
        caracter = b0;
        ++pos;
        return true;
    }
    int resto = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    // Lead bytes 0xC0 and 0xC1 are excluded because they could only start overlong two-byte forms.
    // Lead bytes above 0xF4 are excluded because their sequences go past U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        resto = 1;
        c = b0 & 0x1F;
        minimo = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        resto = 2;
        c = b0 & 0x0F;
        minimo = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        resto = 3;
        c = b0 & 0x07;
        minimo = 0x10000;
    } else {
        return false;
    }
    // The sequence needs resto bytes after pos, so pos + resto must still be a valid index.
    if (pos + static_cast<std::size_t>(resto) >= texto.size()) {
        return false;
    }
    for (int i = 1; i <= resto; ++i) {
        const auto b = static_cast<unsigned char>(texto[pos + static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (a value below the range's minimum), values past U+10FFFF, and
    // surrogates. For example, 0xE0 0x80 0x80 decodes to 0, which is below 0x800.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return false;
    }
    caracter = c;
    // pos moves only on success, so a caller can fall back on the same byte.
    pos += static_cast<std::size_t>(resto) + 1;
    return true;
}

std::string Cp1252::AUtf8(const std::string& bytes) {
    std::string salida;
    // Reserves a quarter more room, since bytes at or above 0x80 grow to two or three UTF-8 bytes.
    salida.reserve(bytes.size() + bytes.size() / 4);
    for (const char b : bytes) {
        AgregaUtf8(salida, Caracter(static_cast<unsigned char>(b)));
    }
    return salida;
}

bool Cp1252::DesdeUtf8(const std::string& utf8, std::string& bytes) {
    bytes.clear();
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = 0;
        unsigned char codigo = 0;
        // Either a malformed sequence or a character outside the page ends the conversion, and
        // bytes keeps what came before it.
        if (!LeeUtf8(utf8, pos, c) || !Codigo(c, codigo)) {
            return false;
        }
        bytes += static_cast<char>(codigo);
    }
    return true;
}

bool Cp1252::EsUtf8(const std::string& bytes) {
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < bytes.size()) {
        if (!LeeUtf8(bytes, pos, c)) {
            return false;
        }
    }
    return true;
}

std::string Cp1252::Normaliza(const std::string& bytes) {
    std::string salida;
    salida.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t inicio = pos;
        char32_t c = 0;
        // A well-formed sequence is copied as its original bytes. Otherwise the single byte at pos
        // is read as Windows-1252, so a lone 0xE9 becomes 0xC3 0xA9, and the scan resumes at the
        // next byte.
        if (LeeUtf8(bytes, pos, c)) {
            salida.append(bytes, inicio, pos - inicio);
        } else {
            AgregaUtf8(salida, Caracter(static_cast<unsigned char>(bytes[pos])));
            ++pos;
        }
    }
    return salida;
}
