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
#include <csignal>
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

std::string ArchivoSeguro::EsteProceso() {
#ifdef _WIN32
    char equipo[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD largo = sizeof equipo;
    GetComputerNameA(equipo, &largo);
    return std::string(equipo) + " " + std::to_string(_getpid());
#else
    char equipo[256] = {};
    gethostname(equipo, sizeof equipo - 1);
    return std::string(equipo) + " " + std::to_string(getpid());
#endif
}

bool ArchivoSeguro::ProcesoVivo(long id) {
#ifdef _WIN32
    HANDLE proceso = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (proceso == nullptr) {
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    const bool vivo = WaitForSingleObject(proceso, 0) == WAIT_TIMEOUT;
    CloseHandle(proceso);
    return vivo;
#else
    return id > 0 && (kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM);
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
