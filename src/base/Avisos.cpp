/*
 * Keeps the message responder in force: a console fallback writes each message to standard error
 * and answers every question No, until Instala installs another.
 */
#include "base/Avisos.h"

#include <iostream>

namespace {

class AvisosEnConsola final : public Avisos {
public:
    void Info(const std::string& texto, const std::string& titulo) override {
        std::cerr << "[" << titulo << "] " << texto << '\n';
    }
    void Stop(const std::string& texto, const std::string& titulo) override {
        std::cerr << "[" << titulo << "] " << texto << '\n';
    }
    bool NoYes(const std::string& texto, const std::string& titulo) override {
        std::cerr << "[" << titulo << "] " << texto << " -> No\n";
        return false;
    }
};

AvisosEnConsola enConsola;
Avisos* actual = nullptr;

} // namespace

Avisos& Avisos::Actual() {
    // A null pointer, as at start or after Instala(nullptr), selects the console fallback.
    return actual ? *actual : enConsola;
}

Avisos* Avisos::Instala(Avisos* avisos) {
    Avisos* anterior = actual;
    actual = avisos;
    return anterior;
}
