#pragma once

#include <string>

// Conversion between the program's UTF-8 text and UTF-16, the form in which ODBC's wide
// calls take text.
class Utf16 {
public:
    // UTF-8 as UTF-16; a malformed byte becomes U+FFFD.
    static std::u16string DesdeUtf8(const std::string& utf8);
    // UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
    static std::string AUtf8(const std::u16string& utf16);
};
