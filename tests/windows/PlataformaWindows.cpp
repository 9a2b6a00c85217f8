// The Windows half of base/Plataforma.cpp, which no Linux test reaches: built with MinGW and run
// under Wine by scripts/compilar-windows.sh. Exits non-zero if a call gives nothing.
#include "base/Plataforma.h"

#include <cstdio>
#include <stdexcept>
#include <typeinfo>

int main() {
    int fallas = 0;
    auto comprueba = [&fallas](bool bien, const std::string& que) {
        std::printf("  %s: %s\n", bien ? "bien" : "FALLA", que.c_str());
        fallas += bien ? 0 : 1;
    };
    const std::string usuario = Plataforma::Usuario();
    comprueba(!usuario.empty(), "usuario «" + usuario + "»");
    const std::vector<std::string> pila = Plataforma::PilaLlamadas();
    comprueba(!pila.empty(), std::to_string(pila.size()) + " marcos en la pila, el primero " +
                                 (pila.empty() ? "" : pila.front()));
    const std::string tipo = Plataforma::NombreTipo(typeid(std::runtime_error).name());
    comprueba(tipo == "std::runtime_error", "nombre de tipo «" + tipo + "»");
    return fallas;
}
