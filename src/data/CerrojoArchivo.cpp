#include "data/CerrojoArchivo.h"

#include "data/ArchivoSeguro.h"

#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr auto kPausa = std::chrono::milliseconds(20);

} // namespace

CerrojoArchivo::CerrojoArchivo(const fs::path& ruta, std::chrono::milliseconds espera)
    : cerrojo_(ruta.string() + ".lock") {
    // The lock is the operating system's, on a file that stays: it goes with its program,
    // however that program ends, and no two programs can ever think they hold it.
    descriptor_ = ArchivoSeguro::AbreCerrojo(cerrojo_, error_);
    if (descriptor_ < 0) {
        return;
    }
    const auto limite = std::chrono::steady_clock::now() + espera;
    while (!ArchivoSeguro::Bloquea(descriptor_)) {
        if (std::chrono::steady_clock::now() >= limite) {
            error_ = "otro programa lo está modificando; intente de nuevo en un momento";
            return;
        }
        std::this_thread::sleep_for(kPausa);
    }
    tomado_ = true;
}

CerrojoArchivo::~CerrojoArchivo() {
    if (descriptor_ >= 0) {
        ArchivoSeguro::Libera(descriptor_);
    }
}
