#pragma once

#include "ui/DialogosSistema.h"

#include <string>
#include <vector>

// Stands in for the system dialogs while it lives: records each request and answers from
// what the test set (the printer dialog cancelled, no file chosen, errors ignored).
class DialogosGrabados final : public DialogosSistema {
public:
    DialogosGrabados();
    ~DialogosGrabados() override;
    DialogosGrabados(const DialogosGrabados&) = delete;
    DialogosGrabados& operator=(const DialogosGrabados&) = delete;

    bool ConfiguraImpresora(TForm* oForm) override;
    std::string GuardaArchivo(TForm* oForm, const std::string& cTitulo, const std::string& cFiltro,
                              const std::string& cInicial) override;
    void AcercaDe(TForm* oForm, const std::string& cTitulo, const std::string& cTexto) override;
    bool AbreArchivo(const std::string& cRuta) override;
    ManejadorErrores::Respuesta ErrorEnEjecucion(const std::string& cTexto,
                                                 bool lReintentar) override;

    // Answers.
    bool impresoraAceptada = false;
    std::string archivoElegido;
    // Answers to the error window, in order; Ignorar once they run out.
    std::vector<ManejadorErrores::Respuesta> respuestasError;

    // What was asked.
    std::vector<TForm*> impresoras;
    std::vector<std::string> archivosAbiertos;
    std::vector<std::string> acercaDe;
    std::vector<std::string> errores;

private:
    DialogosSistema* anterior_;
};
