/*
 * Runs three of the account's own checks and turns the first failure into a message; a true from
 * ValidaRotacionPWD means the password was reused, so it fails.
 */
#include "screens/PoliticaPwd.h"

#include "accounts/clsUsuario.h"
#include "ui/Mensajes.h"

bool PoliticaPwd::Cumple(clsUsuario& cuenta, bool reuso) {
    if (!cuenta.ValidaLongPWD()) {
        MsgInfo("La longitud del password no es correcta.");
        return false;
    }
    if (reuso && cuenta.ValidaRotacionPWD()) {
        MsgInfo("Ese password fue utilizado recientemente.");
        return false;
    }
    if (!cuenta.ValidaNumPWD()) {
        MsgInfo("El password no trae la cantidad de numeros requeridos.");
        return false;
    }
    return true;
}
