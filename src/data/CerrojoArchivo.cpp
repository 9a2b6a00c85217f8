#include "data/CerrojoArchivo.h"

#include "data/ArchivoSeguro.h"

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
    // The lock appears with its holder already written in it: a program stopped at any moment
    // never leaves a lock that does not say whose it is.
    const std::string yo = ArchivoSeguro::EsteProceso();
    const fs::path propio = cerrojo_.string() + "." + yo.substr(yo.rfind(' ') + 1);
    if (std::FILE* f = std::fopen(propio.string().c_str(), "wb")) {
        std::fwrite(yo.data(), 1, yo.size(), f);
        std::fclose(f);
    } else {
        error_ = ArchivoSeguro::Motivo(errno);
        return;
    }
    for (;;) {
        std::error_code ec;
        // Made in one step, and only when no lock exists.
        fs::create_hard_link(propio, cerrojo_, ec);
        if (ec == std::errc::operation_not_supported || ec == std::errc::function_not_supported ||
            ec == std::errc::operation_not_permitted) {
            // A disk without hard links: created alone, then its holder written.
            ec.clear();
            if (std::FILE* f = std::fopen(cerrojo_.string().c_str(), "wx")) {
                std::fwrite(yo.data(), 1, yo.size(), f);
                std::fclose(f);
            } else {
                ec.assign(errno, std::generic_category());
            }
        }
        if (!ec) {
            tomado_ = true;
            break;
        }
        if (ec != std::errc::file_exists) {
            error_ = ArchivoSeguro::Motivo(ec.value());
            break;
        }
        if (Abandonado(cerrojo_)) {
            fs::remove(cerrojo_, ec);
            continue;
        }
        if (std::chrono::steady_clock::now() >= limite) {
            error_ = "otro programa lo está modificando (" + cerrojo_.filename().string() +
                     "); intente de nuevo en un momento";
            break;
        }
        std::this_thread::sleep_for(kPausa);
    }
    std::error_code ec;
    fs::remove(propio, ec);
}

CerrojoArchivo::~CerrojoArchivo() {
    if (tomado_) {
        std::error_code ec;
        fs::remove(cerrojo_, ec);
    }
}
