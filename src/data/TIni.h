#pragma once

#include <string>

// Reads and writes one INI settings file, such as config.ini. Sections and keys match
// without regard to letter case; values come back without surrounding blanks or enclosing
// quotes, at most 32767 characters. Nothing is cached: every call goes to the file.
// Files written by Windows tools are read as well: CRLF line ends, a UTF-8 byte-order
// mark, and Windows-1252 bytes (turned into UTF-8).
class TIni {
public:
    // The program's settings file, in the working folder.
    static constexpr const char* kConfig = ".\\config.ini";

    // `ruta` may use "\" as the folder separator (".\config.ini").
    explicit TIni(std::string ruta);

    // The value of `clave` in `seccion`, or `omision` when the file, section or key is missing.
    std::string GetEntry(const std::string& seccion, const std::string& clave,
                         const std::string& omision = "") const;
    // Writes the value, creating the file, the section and the key as needed; every other
    // line of the file stays byte for byte as it was. False when the file cannot be written.
    bool SetEntry(const std::string& seccion, const std::string& clave, const std::string& valor);

    const std::string& Ruta() const { return ruta_; }

private:
    std::string ruta_;
};
