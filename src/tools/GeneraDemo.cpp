// GeneraDemo <carpeta>: prepares the demo in the working folder: the folder with the demo
// databases (those missing) and, when there is no config.ini yet, one that points at them.
#include "data/ErrorBD.h"
#include "tools/DemoEmpresa.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Uso: GeneraDemo <carpeta>\n"
                     "Crea en la carpeta las bases de datos de demostración y, si no existe "
                     "config.ini en la carpeta actual, lo escribe apuntando a ellas.\n";
        return 2;
    }
    const std::string carpeta = argv[1];
    try {
        for (const std::string& linea : DemoEmpresa::Genera(carpeta)) {
            std::cout << linea << "\n";
        }
        if (DemoEmpresa::EscribeConfig("config.ini", carpeta)) {
            std::cout << "config.ini escrito: servidor \"" << carpeta << "\", base de datos \""
                      << DemoEmpresa::kBase << "\".\n";
        } else {
            std::cout << "config.ini ya existe; no se modifica.\n";
        }
        std::cout << "Usuario de demostración: " << DemoEmpresa::kUsuario << ", password "
                  << DemoEmpresa::kClave << "\n";
    } catch (const ErrorBD& e) {
        std::cerr << e.Descripcion() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
