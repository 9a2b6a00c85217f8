/*
 * Gives the error handler the call stack from backtrace and backtrace_symbols, and the user name
 * from the environment or the password database. It also demangles names through __cxa_demangle,
 * and Legible applies that to the symbol inside each stack line.
 */
#include "ui/Plataforma.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

// "binario(simbolo+0x1f) [0x...]": the symbol, demangled when possible.
std::string Legible(const std::string& linea) {
    auto abre = linea.find('(');
    auto mas = linea.find('+', abre);
    // With no parenthesis, no plus, or an empty symbol as in "bin(+0x1f)", the line stays as it
    // came.
    if (abre == std::string::npos || mas == std::string::npos || mas == abre + 1) {
        return linea;
    }
    std::string simbolo = linea.substr(abre + 1, mas - abre - 1);
    // "app(_Z3foov+0x1f) [0x...]" becomes "app(foo()+0x1f) [0x...]".
    return linea.substr(0, abre + 1) + Plataforma::NombreTipo(simbolo.c_str()) + linea.substr(mas);
}

} // namespace

std::vector<std::string> Plataforma::PilaLlamadas() {
    constexpr int kMaximo = 64;
    void* direcciones[kMaximo];
    int cuantas = backtrace(direcciones, kMaximo);
    std::unique_ptr<char*, decltype(&std::free)> simbolos(backtrace_symbols(direcciones, cuantas),
                                                          &std::free);
    std::vector<std::string> pila;
    // The first frame is this function.
    for (int i = 1; i < cuantas && simbolos; ++i) {
        pila.push_back(Legible(simbolos.get()[i]));
    }
    return pila;
}

std::string Plataforma::Usuario() {
    // The effective user's account is the fallback, and the result is empty when both fail.
    if (const char* usuario = std::getenv("USER")) {
        return usuario;
    }
    if (const passwd* cuenta = getpwuid(geteuid())) {
        return cuenta->pw_name;
    }
    return "";
}

std::string Plataforma::NombreTipo(const char* mangled) {
    int estado = 0;
    std::unique_ptr<char, decltype(&std::free)> nombre(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &estado), &std::free);
    // On failure the given text returns unchanged, so a plain name passes through.
    return estado == 0 && nombre ? std::string(nombre.get()) : std::string(mangled);
}
