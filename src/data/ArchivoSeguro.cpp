#include "data/ArchivoSeguro.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Flushes the stream's buffers and then the operating system's, so that a power cut or a
// killed program cannot leave the renamed file empty.
bool AlDisco(std::FILE* archivo) {
    if (std::fflush(archivo) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(archivo)) == 0;
#else
    return fsync(fileno(archivo)) == 0;
#endif
}

} // namespace

long ArchivoSeguro::AbreCerrojo(const fs::path& ruta, std::string& error) {
#ifdef _WIN32
    HANDLE h = CreateFileW(ruta.wstring().c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = Motivo(EACCES);
        return -1;
    }
    return static_cast<long>(reinterpret_cast<intptr_t>(h));
#else
    const int fd = open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Motivo(errno);
    }
    return fd;
#endif
}

bool ArchivoSeguro::Bloquea(long cerrojo) {
#ifdef _WIN32
    OVERLAPPED todo{};
    return LockFileEx(reinterpret_cast<HANDLE>(static_cast<intptr_t>(cerrojo)),
                      LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &todo) != 0;
#else
    return flock(static_cast<int>(cerrojo), LOCK_EX | LOCK_NB) == 0;
#endif
}

void ArchivoSeguro::Libera(long cerrojo) {
#ifdef _WIN32
    CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(cerrojo)));
#else
    close(static_cast<int>(cerrojo)); // closing lets the lock go
#endif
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
        return std::strerror(numero);
    }
}

bool ArchivoSeguro::Reemplaza(const fs::path& ruta, const std::string& contenido,
                              std::string& error) {
    std::error_code ec;
    fs::path destino = ruta;
    if (fs::is_symlink(destino, ec)) {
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
    const fs::path temporal = destino.string() + ".tmp";
    std::FILE* archivo = std::fopen(temporal.string().c_str(), "wb");
    if (archivo == nullptr) {
        error = Motivo(errno);
        return false;
    }
    const bool escrito =
        std::fwrite(contenido.data(), 1, contenido.size(), archivo) == contenido.size() &&
        AlDisco(archivo);
    const int numero = errno;
    if (std::fclose(archivo) != 0 || !escrito) {
        error = Motivo(escrito ? errno : numero);
        fs::remove(temporal, ec);
        return false;
    }
    if (existe) {
        fs::permissions(temporal, fs::status(destino, ec).permissions(), ec);
    }
    fs::rename(temporal, destino, ec);
    if (ec) {
        error = Motivo(ec.value());
        fs::remove(temporal, ec);
        return false;
    }
    return true;
}
