/*
 * Maps the side bar's captions to filter dialogs. Nombres gives the list in display order.
 * AbreFiltroReporte looks a caption up in a separate table, where two entries stand in a different
 * order, and opens the matching dialog modally. Every caption in Nombres must appear in the table
 * spelled identically, or that item opens nothing.
 */
#include "reports/Reportes.h"

#include "reports/frmFiltroBitacoraFecha.h"
#include "reports/frmFiltroBitacoraFuncion.h"
#include "reports/frmFiltroBitacoraUsuario.h"
#include "reports/frmFiltroFunOpt.h"
#include "reports/frmFiltroHistUsuario.h"
#include "reports/frmFiltroUsuarioExpiracion.h"
#include "reports/frmFiltroUsuarioPermisos.h"
#include "ui/TApplication.h"

#include <functional>
#include <utility>

namespace {

template <class Dialogo> void Abre() {
    // Each dialog type gets its own instantiation, so every call makes a new dialog and ShowModal
    // waits until it closes.
    TForm::New<Dialogo>(Application)->ShowModal();
}

// In the order the captions are compared; the first match wins.
const std::vector<std::pair<std::string, std::function<void()>>>& Tabla() {
    static const std::vector<std::pair<std::string, std::function<void()>>> tabla = {
        {"Bitacora por Fecha", Abre<TFiltroBitacoraFecha>},
        {"Bitacora por Función", Abre<TFiltroBitacoraFuncion>},
        {"Usuario Expiración", Abre<TFiltroUsuarioExpiracion>},
        {"Bitacora por Usuario", Abre<TFiltroBitacoraUsuario>},
        {"Permisos por Usuario", Abre<TFiltroUsuarioPermisos>},
        {"Historico de Usuario", Abre<TFiltroHistUsuario>},
        {"Funciones/Opciones por Sistema", Abre<TFiltroFunOpt>},
    };
    return tabla;
}

} // namespace

const std::vector<std::string>& Reportes::Nombres() {
    static const std::vector<std::string> nombres = {"Bitacora por Fecha",
                                                     "Bitacora por Función",
                                                     "Bitacora por Usuario",
                                                     "Usuario Expiración",
                                                     "Permisos por Usuario",
                                                     "Historico de Usuario",
                                                     "Funciones/Opciones por Sistema"};
    return nombres;
}

bool Reportes::AbreFiltroReporte(const std::string& nombreEnLaLista) {
    // The search is linear over seven entries and the comparison is exact, so accents and case
    // must match.
    for (const auto& [nombre, abre] : Tabla()) {
        if (nombre == nombreEnLaLista) {
            abre();
            return true;
        }
    }
    return false;
}
