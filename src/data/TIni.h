#pragma once

#include <string>

// Reads and writes one INI settings file, such as config.ini. Sections and keys match
// without regard to letter case; values come back without surrounding blanks or enclosing
// quotes, at most 32767 characters. Nothing is cached: every call goes to the file.
// Files written by Windows tools are read as well: CRLF line ends, a UTF-8 byte-order
// mark, and Windows-1252 bytes (turned into UTF-8). A write replaces the file whole (never
// leaving it empty or half written) and takes turns with other programs writing it.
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
    // line of the file stays byte for byte as it was. False when the file cannot be written,
    // with the reason in Error().
    bool SetEntry(const std::string& seccion, const std::string& clave, const std::string& valor);
    // SetEntry, then reads the value back: true only when the file now gives the value as it
    // was written (blanks around it and enclosing quotes aside, as every read drops them).
    bool Guarda(const std::string& seccion, const std::string& clave, const std::string& valor);
    // Why the last write failed, or why the file could not be read, in Spanish and without
    // the file's name ("es una carpeta, no un archivo"); empty when the file was fine.
    const std::string& Error() const { return error_; }

    const std::string& Ruta() const { return ruta_; }

private:
    // The whole file; false (with the reason in error_) when it exists but cannot be read.
    bool Lee(std::string& contenido) const;

    std::string ruta_;
    mutable std::string error_;
};
