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
    // This program, as "equipo proceso", to name the holder of a lock.
    static std::string EsteProceso();
    // Whether the process `id` of this computer is still running.
    static bool ProcesoVivo(long id);
};
