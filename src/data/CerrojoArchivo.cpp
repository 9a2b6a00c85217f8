#include "CerrojoArchivo.h"

#include "ArchivoSeguro.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A write takes milliseconds; a lock this old belongs to nobody any more.
constexpr auto kAbandonado = std::chrono::seconds(5);
constexpr auto kPausa = std::chrono::milliseconds(20);

// A lock whose holder has ended: a program of this computer that is no longer running, or
// (held from another computer, or unreadable) one left for longer than any write takes.
bool Abandonado(const fs::path& cerrojo) {
    std::string dueno;
    if (std::FILE* f = std::fopen(cerrojo.string().c_str(), "rb")) {
        char texto[300] = {};
        dueno.assign(texto, std::fread(texto, 1, sizeof texto - 1, f));
        std::fclose(f);
    }
    const std::string yo = ArchivoSeguro::EsteProceso();
    const auto espacio = dueno.rfind(' ');
    if (espacio != std::string::npos && dueno.substr(0, espacio) == yo.substr(0, yo.rfind(' '))) {
        return !ArchivoSeguro::ProcesoVivo(std::atol(dueno.c_str() + espacio + 1));
    }
    std::error_code ec;
    const auto hora = fs::last_write_time(cerrojo, ec);
    return !ec && fs::file_time_type::clock::now() - hora > kAbandonado;
}

} // namespace

CerrojoArchivo::CerrojoArchivo(const fs::path& ruta, std::chrono::milliseconds espera)
    : cerrojo_(ruta.string() + ".lock") {
    const auto limite = std::chrono::steady_clock::now() + espera;
    for (;;) {
        // "x": created only when it does not exist, in one step (C11).
        if (std::FILE* f = std::fopen(cerrojo_.string().c_str(), "wx")) {
            const std::string yo = ArchivoSeguro::EsteProceso();
            std::fwrite(yo.data(), 1, yo.size(), f);
            std::fclose(f);
            tomado_ = true;
            return;
        }
        if (errno != EEXIST) {
            error_ = ArchivoSeguro::Motivo(errno);
            return;
        }
        if (Abandonado(cerrojo_)) {
            std::error_code ec;
            fs::remove(cerrojo_, ec);
            continue;
        }
        if (std::chrono::steady_clock::now() >= limite) {
            error_ = "otro programa lo está modificando (" + cerrojo_.filename().string() +
                     "); intente de nuevo en un momento";
            return;
        }
        std::this_thread::sleep_for(kPausa);
    }
}

CerrojoArchivo::~CerrojoArchivo() {
    if (tomado_) {
        std::error_code ec;
        fs::remove(cerrojo_, ec);
    }
}
