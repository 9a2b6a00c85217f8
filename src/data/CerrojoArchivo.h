#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// Makes the programs that write one file take turns: each takes the operating system's
// exclusive lock on a file beside it (`ruta` + ".lock"), which stays there. Readers need no
// lock, because writers replace the file whole.
class CerrojoArchivo {
public:
    // Takes the lock, waiting up to `espera` for another writer. A program that ended
    // mid-write, however it ended, holds nothing any more.
    explicit CerrojoArchivo(const std::filesystem::path& ruta,
                            std::chrono::milliseconds espera = std::chrono::milliseconds(2000));
    ~CerrojoArchivo();
    CerrojoArchivo(const CerrojoArchivo&) = delete;
    CerrojoArchivo& operator=(const CerrojoArchivo&) = delete;

    bool Tomado() const { return tomado_; }
    // Why the lock could not be had, in Spanish.
    const std::string& Error() const { return error_; }

private:
    std::filesystem::path cerrojo_;
    long descriptor_ = -1;
    bool tomado_ = false;
    std::string error_;
};
