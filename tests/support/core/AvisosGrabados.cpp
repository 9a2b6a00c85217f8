/*
 * Records each Info, Stop and NoYes call in order, with its kind, text and title. NoYes gives the
 * scripted answers first in, first out, and No once none remain. The constructor installs this
 * object and keeps what Instala returns; the destructor installs that again.
 */
#include "AvisosGrabados.h"

AvisosGrabados::AvisosGrabados() : anterior_(Avisos::Instala(this)) {}

AvisosGrabados::~AvisosGrabados() {
    Avisos::Instala(anterior_);
}

void AvisosGrabados::Info(const std::string& texto, const std::string& titulo) {
    mensajes_.push_back({Tipo::Info, texto, titulo});
}

void AvisosGrabados::Stop(const std::string& texto, const std::string& titulo) {
    mensajes_.push_back({Tipo::Stop, texto, titulo});
}

bool AvisosGrabados::NoYes(const std::string& texto, const std::string& titulo) {
    mensajes_.push_back({Tipo::NoYes, texto, titulo});
    if (respuestas_.empty()) {
        return false;
    }
    const bool si = respuestas_.front();
    respuestas_.pop_front();
    return si;
}

std::vector<std::string> AvisosGrabados::Textos() const {
    std::vector<std::string> textos;
    for (const auto& m : mensajes_) {
        textos.push_back(m.texto);
    }
    return textos;
}
