/*
 * Converts between UTF-8 and UTF-16 one code point at a time, reading and writing UTF-8 through
 * Cp1252's routines. Bad input becomes U+FFFD instead of making the conversion fail.
 */
#include "base/Utf16.h"

#include "base/Cp1252.h"

namespace {

constexpr char32_t kReemplazo = 0xFFFD;

} // namespace

std::u16string Utf16::DesdeUtf8(const std::string& utf8) {
    std::u16string utf16;
    // UTF-16 never needs more units than the UTF-8 text has bytes.
    utf16.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = 0;
        if (!Cp1252::LeeUtf8(utf8, pos, c)) {
            // A malformed byte is skipped alone, so the next byte is tried on its own.
            c = kReemplazo;
            ++pos;
        }
        if (c >= 0x10000) {
            // Characters above U+FFFF split into a surrogate pair. U+1F600 less 0x10000 is 0xF600,
            // which gives 0xD83D and 0xDE00.
            c -= 0x10000;
            utf16.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            utf16.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            utf16.push_back(static_cast<char16_t>(c));
        }
    }
    return utf16;
}

std::string Utf16::AUtf8(const std::u16string& utf16) {
    std::string utf8;
    utf8.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // A high surrogate is joined only with a low surrogate directly after it; anything else in
        // the surrogate range is replaced.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReemplazo;
        }
        Cp1252::AgregaUtf8(utf8, c);
    }
    return utf8;
}
