#pragma once

#include "ui/DialogosSistema.h"

class QPrinter;

// The system dialogs through Qt.
class DialogosSistemaQt final : public DialogosSistema {
public:
    bool ConfiguraImpresora(TForm* oForm) override;
    std::string GuardaArchivo(TForm* oForm, const std::string& cTitulo, const std::string& cFiltro,
                              const std::string& cInicial) override;
    void AcercaDe(TForm* oForm, const std::string& cTitulo, const std::string& cTexto) override;
    bool AbreArchivo(const std::string& cRuta) override;
    ManejadorErrores::Respuesta ErrorEnEjecucion(const std::string& cTexto,
                                                 bool lReintentar) override;

    // The application's printer, as the printer set-up dialog last left it; the report
    // viewer prints on it.
    static QPrinter& Impresora();
};
