#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// Makes the programs that write one file take turns: the lock is a file beside it
// (`ruta` + ".lock") that only one of them can create. Readers need no lock, because writers
// replace the file whole.
class CerrojoArchivo {
public:
    // Takes the lock, waiting up to `espera` for another writer. A lock left by a program that
    // ended mid-write (one of this computer that no longer runs, or one older than a few
    // seconds) is taken over.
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
    bool tomado_ = false;
    std::string error_;
};
