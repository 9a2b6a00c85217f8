/*
 * Creates a folder with a random unused name under the system temporary folder and works in it. On
 * destruction it returns to the previous folder first, then deletes the tree, ignoring errors.
 */
#include "CarpetaTemporal.h"

#include <random>
#include <string>

namespace fs = std::filesystem;

CarpetaTemporal::CarpetaTemporal() : anterior_(fs::current_path()) {
    std::random_device azar;
    do {
        ruta_ = fs::temp_directory_path() / ("rz-prueba-" + std::to_string(azar()));
    } while (fs::exists(ruta_));
    fs::create_directories(ruta_);
    fs::current_path(ruta_);
}

CarpetaTemporal::~CarpetaTemporal() {
    std::error_code ignorado;
    fs::current_path(anterior_, ignorado);
    fs::remove_all(ruta_, ignorado);
}
