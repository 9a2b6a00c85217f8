#pragma once

#include "ui/ManejadorErrores.h"

#include <string>

class TForm;

// The system dialogs other than messages (printer set-up, file choice, about box, the
// error window) and the shell's "open this file". The real ones are in force unless a test
// installs its own.
class DialogosSistema {
public:
    virtual ~DialogosSistema() = default;

    // The printer set-up dialog owned by `oForm` (may be null); true when accepted.
    virtual bool ConfiguraImpresora(TForm* oForm) = 0;
    // The save-file dialog; the chosen path, or empty when cancelled. `cFiltro` as
    // "Descripción (*.ext)".
    virtual std::string GuardaArchivo(TForm* oForm, const std::string& cTitulo,
                                      const std::string& cFiltro, const std::string& cInicial) = 0;
    // The about box with the application's title and a line of text.
    virtual void AcercaDe(TForm* oForm, const std::string& cTitulo, const std::string& cTexto) = 0;
    // Opens a file with the program the desktop associates with it; false when it cannot.
    virtual bool AbreArchivo(const std::string& cRuta) = 0;
    // The run-time error window: quit, retry (only when `lReintentar`) or ignore.
    virtual ManejadorErrores::Respuesta ErrorEnEjecucion(const std::string& cTexto,
                                                         bool lReintentar) = 0;

    static DialogosSistema& Actual();
    // Installs `dialogos` (not owned) and returns the one it replaces; nullptr restores the
    // real dialogs.
    static DialogosSistema* Instala(DialogosSistema* dialogos);
};
