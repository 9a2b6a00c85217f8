/*
 * Delegates printer set-up to the current system dialogs provider, passing the owning form.
 */
#include "ui/TPrinter.h"

#include "ui/DialogosSistema.h"

bool TPrinter::Setup(TForm* oForm) {
    return DialogosSistema::Actual().ConfiguraImpresora(oForm);
}
