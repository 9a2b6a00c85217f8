#pragma once

#include <filesystem>
#include <string>

// Writes that never leave a file emptied or half written: the new content goes to a
// temporary file beside it, reaches the disk, and only then takes the file's place. The one
// place of the data layer with file-system calls that differ between Linux and Windows.
class ArchivoSeguro {
public:
    // Replaces `ruta` with `contenido`, keeping its permissions. A file the user may not write
    // (read-only, immutable) is refused, not replaced. False, with the reason in Spanish in
    // `error`, when the file keeps its old content.
    static bool Reemplaza(const std::filesystem::path& ruta, const std::string& contenido,
                          std::string& error);
    // What an operating-system error number means, in Spanish.
    static std::string Motivo(int numero);
    // An exclusive lock on the file `ruta` (created when missing), held until Libera; the
    // operating system lets it go when the program ends in any way, so a program stopped
    // mid-write never leaves it taken. Abre gives -1 (with the reason in `error`) when the
    // file cannot be opened; Bloquea answers at once whether the lock was had.
    static long AbreCerrojo(const std::filesystem::path& ruta, std::string& error);
    static bool Bloquea(long cerrojo);
    static void Libera(long cerrojo);
};
