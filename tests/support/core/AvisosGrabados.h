#pragma once

#include "base/Avisos.h"

#include <deque>
#include <string>
#include <vector>

// Records every message instead of showing it, and answers questions from a script
// (No when the script has run out). Installs itself while it lives.
class AvisosGrabados final : public Avisos {
public:
    struct Mensaje {
        Tipo tipo;
        std::string texto;
        std::string titulo;
    };

    AvisosGrabados();
    ~AvisosGrabados() override;
    AvisosGrabados(const AvisosGrabados&) = delete;
    AvisosGrabados& operator=(const AvisosGrabados&) = delete;

    void Info(const std::string& texto, const std::string& titulo) override;
    void Stop(const std::string& texto, const std::string& titulo) override;
    bool NoYes(const std::string& texto, const std::string& titulo) override;

    void Responde(bool si) { respuestas_.push_back(si); }
    const std::vector<Mensaje>& Mensajes() const { return mensajes_; }
    std::vector<std::string> Textos() const;
    void Limpia() { mensajes_.clear(); }

private:
    std::vector<Mensaje> mensajes_;
    std::deque<bool> respuestas_;
    Avisos* anterior_;
};
