#include "ui/Mensajes.h"

#include "base/Avisos.h"
#include "ui/TApplication.h"

namespace {

// The application object installs the real dialogs when no test responder is in force.
Avisos& Responde() {
    TApplication::Instancia();
    return Avisos::Actual();
}

} // namespace

void MsgInfo(const Valor& texto, const std::string& titulo) {
    Responde().Info(texto.Texto(), titulo);
}

void MsgStop(const Valor& texto, const std::string& titulo) {
    Responde().Stop(texto.Texto(), titulo);
}

bool MsgNoYes(const Valor& texto, const std::string& titulo) {
    return Responde().NoYes(texto.Texto(), titulo);
}
