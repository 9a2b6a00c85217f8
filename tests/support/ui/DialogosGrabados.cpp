/*
 * Records every dialog request in the public vectors and answers from the fields the test set. The
 * constructor installs this object as the system dialogs and keeps what Instala returns; the
 * destructor installs that again.
 */
#include "DialogosGrabados.h"

DialogosGrabados::DialogosGrabados() : anterior_(DialogosSistema::Instala(this)) {}

DialogosGrabados::~DialogosGrabados() {
    DialogosSistema::Instala(anterior_);
}

bool DialogosGrabados::ConfiguraImpresora(TForm* oForm) {
    impresoras.push_back(oForm);
    return impresoraAceptada;
}

std::string DialogosGrabados::GuardaArchivo(TForm*, const std::string&, const std::string&,
                                            const std::string&) {
    return archivoElegido;
}

void DialogosGrabados::AcercaDe(TForm*, const std::string& cTitulo, const std::string& cTexto) {
    acercaDe.push_back(cTitulo + "\n" + cTexto);
}

// Always reports the file as opened; nothing is opened.
bool DialogosGrabados::AbreArchivo(const std::string& cRuta) {
    archivosAbiertos.push_back(cRuta);
    return true;
}

// Answers are used front first: with {Reintentar, Salir}, the first error gets Reintentar, the
// second Salir and every later one Ignorar.
ManejadorErrores::Respuesta DialogosGrabados::ErrorEnEjecucion(const std::string& cTexto, bool) {
    errores.push_back(cTexto);
    if (respuestasError.empty()) {
        return ManejadorErrores::Respuesta::Ignorar;
    }
    ManejadorErrores::Respuesta respuesta = respuestasError.front();
    respuestasError.erase(respuestasError.begin());
    return respuesta;
}
