#include "TPrinter.h"

#include "DialogosSistema.h"

bool TPrinter::Setup(TForm* oForm) {
    return DialogosSistema::Actual().ConfiguraImpresora(oForm);
}
