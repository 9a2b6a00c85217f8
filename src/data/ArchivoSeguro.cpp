/*
 * Wraps Plataforma's lock calls, turning errno values into Spanish reasons through Motivo.
 * Reemplaza checks the destination, writes and syncs a ".tmp" sibling, copies the old permissions
 * onto it, and renames it over the destination.
 */
#include "data/ArchivoSeguro.h"

#include "base/Plataforma.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

long ArchivoSeguro::AbreCerrojo(const fs::path& ruta, std::string& error) {
    int numero = 0;
    const long cerrojo = Plataforma::AbreCerrojo(ruta, numero);
    if (cerrojo < 0) {
        // error is set only on failure; it keeps its previous content when the open succeeds.
        error = Motivo(numero);
    }
    return cerrojo;
}

bool ArchivoSeguro::Bloquea(long cerrojo) {
    return Plataforma::Bloquea(cerrojo);
}

void ArchivoSeguro::Libera(long cerrojo) {
    Plataforma::Libera(cerrojo);
}

std::string ArchivoSeguro::Motivo(int numero) {
    switch (numero) {
    case EACCES:
    case EPERM:
        return "no hay permiso para escribirlo";
    case ENOSPC:
        return "el disco está lleno";
    case EROFS:
        return "el disco es de sólo lectura";
    case EISDIR:
        return "es una carpeta, no un archivo";
    case ENOENT:
        return "la carpeta no existe";
    default:
        // Any other number gets the C library's message, which need not be in Spanish.
        return std::strerror(numero);
    }
}

bool ArchivoSeguro::Reemplaza(const fs::path& ruta, const std::string& contenido,
                              std::string& error) {
    std::error_code ec;
    fs::path destino = ruta;
    if (fs::is_symlink(destino, ec)) {
        // Following the link makes the rename replace the file it points to, so the link itself
        // survives.
        destino = fs::canonical(destino, ec); // the file the link names keeps the link
    }
    const bool existe = fs::exists(destino, ec);
    if (existe && fs::is_directory(destino, ec)) {
        error = Motivo(EISDIR);
        return false;
    }
    if (existe) {
        // Renaming needs only the folder's permission; the file's own must be respected.
        std::FILE* prueba = std::fopen(destino.string().c_str(), "r+b");
        if (prueba == nullptr) {
            error = Motivo(errno);
            return false;
        }
        std::fclose(prueba);
    }
    // The temporary file sits in the same folder as the destination, so "datos.ini" is written
    // first as "datos.ini.tmp".
    const fs::path temporal = destino.string() + ".tmp";
    std::FILE* archivo = std::fopen(temporal.string().c_str(), "wb");
    if (archivo == nullptr) {
        error = Motivo(errno);
        return false;
    }
    const bool escrito =
        std::fwrite(contenido.data(), 1, contenido.size(), archivo) == contenido.size() &&
        Plataforma::AlDisco(archivo);
    // errno is saved before fclose, which may change it. When the write succeeded but fclose
    // failed, fclose's own errno is reported instead.
    const int numero = errno;
    if (std::fclose(archivo) != 0 || !escrito) {
        error = Motivo(escrito ? errno : numero);
        fs::remove(temporal, ec);
        return false;
    }
    if (existe) {
        // The new file takes the old one's permissions before it takes the old one's place.
        fs::permissions(temporal, fs::status(destino, ec).permissions(), ec);
    }
    // On failure the temporary file is removed, and the original keeps its content.
    fs::rename(temporal, destino, ec);
    if (ec) {
        error = Motivo(ec.value());
        fs::remove(temporal, ec);
        return false;
    }
    return true;
}
