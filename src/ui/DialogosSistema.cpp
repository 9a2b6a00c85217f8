/*
 * Holds the process-wide choice of system dialogs: an installed one if set, otherwise a
 * function-static Qt one created on first use.
 */
#include "ui/DialogosSistema.h"

#include "ui/DialogosSistemaQt.h"

namespace {

DialogosSistema* actual = nullptr;

} // namespace

DialogosSistema& DialogosSistema::Actual() {
    static DialogosSistemaQt reales;
    return actual ? *actual : reales;
}

DialogosSistema* DialogosSistema::Instala(DialogosSistema* dialogos) {
    DialogosSistema* anterior = actual;
    actual = dialogos;
    return anterior;
}
