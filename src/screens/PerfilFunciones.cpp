// The "Funciones" tab of the profiles screen: the function and option grants of a profile
// (table perfil_funcion), written as soon as they are edited.

#include "base/Cadena.h"
#include "screens/frmPerfiles.h"

#include <unordered_set>

void TPerfiles::LlenarFunciones() {
    // With no stored profile, the marks are left as they are.
    if (HayPerfil()) {
        MarcasLista(oAFunciones).Marca(oPerfil.FuncionesConcedidas(IdPerfil()));
    }
}

void TPerfiles::Actual_opciones(TControl*, bool) {
    const Fila* funcion = FuncionActual();
    if (funcion == nullptr) {
        return;
    }
    // The box is cleared before the options are refilled, so it does not carry over from the
    // previous function.
    chkOpciones->lChecked(false);
    opcionesLlena(MarcasLista::Clave(*funcion));
}

void TPerfiles::opcionesLlena(const std::string& cFuncion) {
    // The same trimmed key goes to both reads below.
    const std::string clave = Cadena::Recorta(ClaveLista());
    // Without a stored profile there are no grant rows to read.
    oAOpcionSele =
        HayPerfil() ? oPerfil.ConcedidasDe(IdPerfil(), cFuncion, clave) : std::vector<Fila>{};
    const std::vector<Fila> opciones = oPerfil.OpcionesDe(cFuncion, clave);

    // The options show as granted only while their function is.
    const Fila* funcion = FuncionActual();
    const bool concedida = funcion != nullptr && MarcasLista::Concedida(*funcion);
    std::unordered_set<std::string> tiene;
    if (concedida) {
        for (const Fila& g : oAOpcionSele) {
            // Slot 1 of each grant row is the option key. It is trimmed so that it matches the
            // trimmed lookup in Muestra.
            tiene.insert(Cadena::Recorta(g[1].Texto()));
        }
    } else {
        chkOpciones->lChecked(false);
    }
    MarcasLista(oAOpciones).Muestra(opciones, tiene);
}

void TPerfiles::Acceso_Func(TControl*, int, int, int) {
    const Fila* funcion = FuncionActual();
    if (funcion == nullptr || !HayPerfil()) {
        return;
    }
    // The key is taken before the toggle. After Cambia, *funcion is read again for the new mark,
    // which decides between granting and revoking.
    const std::string clave = MarcasLista::Clave(*funcion);
    MarcasLista(oAFunciones).Cambia();
    const bool hecho = MarcasLista::Concedida(*funcion)
                           ? oPerfil.ConcedeFuncion(IdPerfil(), clave, txtSistema->cText())
                           : oPerfil.RevocaFuncion(IdPerfil(), clave);
    if (!hecho) {
        AvisaRechazo("No se guardaron los datos.");
        // On a failed write, the marks are rebuilt from what is stored, which undoes the toggle on
        // screen.
        RecargaFunciones();
        return;
    }
    Actual_opciones(oAFunciones, true);
}

void TPerfiles::Acceso_Opc(TControl*, int, int, int) {
    // No current function (an empty or fully filtered list) or no stored profile: nothing
    // to grant.
    const Fila* funcion = FuncionActual();
    if (funcion == nullptr || !HayPerfil() || oAOpciones->nArrayAt() == 0) {
        return;
    }
    MarcasLista opciones(oAOpciones);
    opciones.Cambia();
    const Fila* opcion = opciones.Actual();
    if (opcion == nullptr) {
        return;
    }
    if (!oPerfil.GuardaOpcion(IdPerfil(), MarcasLista::Clave(*funcion), (*opcion)[1].Texto(),
                              MarcasLista::Concedida(*opcion))) {
        AvisaRechazo("No se guardaron los datos.");
        RecargaFunciones();
        return;
    }
    // Counting the options that the filter bar hides as well.
    MarcasLista(oAFunciones).SigueA(opciones);
}

void TPerfiles::chkOpcionesChange(TControl*) {
    const Fila* funcion = FuncionActual();
    if (funcion == nullptr || !HayPerfil()) {
        // Flips the box back to its state before the change.
        Deshace(chkOpciones);
        return;
    }
    const bool marcar = chkOpciones->lChecked();
    MarcasLista opciones(oAOpciones);
    // Saves only the options shown, with their keys as the rows hold them.
    if (!oPerfil.GuardaOpciones(IdPerfil(), MarcasLista::Clave(*funcion), opciones.Mostradas(),
                                marcar)) {
        AvisaRechazo("No se guardaron los datos.");
        chkOpciones->lChecked(false);
        RecargaFunciones();
        return;
    }
    const auto mostradas = oAOpciones->aArrayData();
    for (Fila& fila : mostradas) {
        MarcasLista::PonMarca(fila, marcar);
    }
    // With no rows shown, the function's mark is left alone.
    if (!mostradas.empty()) {
        MarcasLista(oAFunciones).SigueA(opciones);
    }
    oAOpciones->GoTop();
}

void TPerfiles::chkFuncionesClick(TControl*) {
    if (!HayPerfil()) {
        Deshace(chkFunciones);
        return;
    }
    const bool marcar = chkFunciones->lChecked();
    const std::string clave = Cadena::Recorta(ClaveLista());
    if (!oPerfil.GuardaFunciones(IdPerfil(), MarcasLista(oAFunciones).Mostradas(), clave, marcar)) {
        AvisaRechazo("No se guardaron los datos.");
        chkFunciones->lChecked(false);
        RecargaFunciones();
        return;
    }
    for (Fila& fila : oAFunciones->aArrayData()) {
        MarcasLista::PonMarca(fila, marcar);
    }
    oAFunciones->Refresh(true);
    Actual_opciones(oAFunciones, true);
}

void TPerfiles::RecargaFunciones() {
    // The marks are cleared first, because LlenarFunciones only sets marks and never clears them.
    MarcasLista(oAFunciones).Limpia();
    LlenarFunciones();
    Actual_opciones(oAFunciones, true);
}

Fila* TPerfiles::FuncionActual() const {
    return MarcasLista(oAFunciones).Actual();
}

void TPerfiles::Deshace(TCheckBox* casilla) {
    // Inverts the box, undoing the change the user just made.
    casilla->lChecked(!casilla->lChecked());
}
