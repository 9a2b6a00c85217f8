// The "Funciones" tab of the profiles screen: the function and option grants of a profile
// (table perfil_funcion), written as soon as they are edited.

#include "base/Cadena.h"
#include "data/Sql.h"
#include "screens/frmPerfiles.h"

#include <unordered_set>

namespace {

const std::string kSi = TPerfiles::kConcedido;
const std::string kNo = TPerfiles::kNegado;

} // namespace

void TPerfiles::LlenarFunciones() {
    if (HayPerfil()) {
        MarcaConsultadas(oAFunciones,
                         " Select funcion from perfil_funcion  where idPerfil=" + IdPerfil());
    }
}

void TPerfiles::Actual_opciones(TControl*, bool) {
    const Fila* funcion = FuncionActual();
    if (funcion == nullptr) {
        return;
    }
    chkOpciones->lChecked(false);
    opcionesLlena(Clave(*funcion));
}

void TPerfiles::opcionesLlena(const std::string& cFuncion) {
    const std::string clave = Cadena::Recorta(ClaveLista());
    // Without a stored profile there are no grant rows to read.
    oAOpcionSele = HayPerfil() ? ConcedidasDe(cFuncion, clave) : std::vector<Fila>{};
    const std::vector<Fila> opciones = OpcionesDe(cFuncion, clave);

    const Fila* funcion = FuncionActual();
    const bool concedida = funcion != nullptr && Marca(*funcion) == kSi;
    if (!concedida) {
        chkOpciones->lChecked(false);
    }
    std::unordered_set<std::string> tiene;
    for (const Fila& g : oAOpcionSele) {
        tiene.insert(Cadena::Recorta(g[1].Texto()));
    }
    std::vector<Fila> filas;
    filas.reserve(opciones.size());
    for (const Fila& o : opciones) {
        const bool marca = concedida && tiene.count(Cadena::Recorta(o[0].Texto())) > 0;
        filas.push_back(Fila{Valor(marca ? kSi : kNo), o[0], o[1]});
    }
    oAOpciones->SetArray(std::move(filas));
    oAOpciones->Refresh(true);
}

std::vector<Fila> TPerfiles::ConcedidasDe(const std::string& cFuncion, const std::string& cClave) {
    return Selecciona("opciones o, perfil_funcion pf", {"pf.funcion", "pf.opcion"},
                      "  o.Sistema = " + Sql::Texto(cClave) +
                          " and o.Funcion = " + Sql::Texto(Cadena::Recorta(cFuncion)) +
                          "  and pf.idPerfil = " + IdPerfil() + "  and o.funcion=pf.funcion" +
                          "  and o.opcion=pf.opcion",
                      "pf.Opcion");
}

std::vector<Fila> TPerfiles::OpcionesDe(const std::string& cFuncion, const std::string& cClave) {
    return Selecciona("opciones", {"opcion", "Descripcion"},
                      " Sistema = " + Sql::Texto(cClave) +
                          " AND Funcion = " + Sql::Texto(Cadena::Recorta(cFuncion)),
                      "Opcion");
}

void TPerfiles::Acceso_Func(TControl*, int, int, int) {
    Fila* funcion = FuncionActual();
    if (funcion == nullptr || !HayPerfil()) {
        return;
    }
    const std::string clave = Clave(*funcion);
    const bool conceder = Marca(*funcion) == kNo;
    oAFunciones->SetValue(1, Valor(conceder ? kSi : kNo));
    const bool hecho = EnTransaccion([&] {
        if (conceder) {
            InsertaOpcionesfuncion(clave);
        } else {
            BorraOpcionesfuncion(clave);
        }
    });
    if (!hecho) {
        AvisaRechazo("No se guardaron los datos.");
        RecargaFunciones();
        return;
    }
    Actual_opciones(oAFunciones, true);
}

bool TPerfiles::InsertaOpcionesfuncion(const std::string& cFuncion) {
    if (!BorraOpcionesfuncion(cFuncion)) {
        return false;
    }
    const std::string id = IdPerfil();
    const std::vector<Fila> opciones =
        Consulta("Select o.OPCION from opciones o, sistema s where s.nombre=" +
                 Sql::Texto(Cadena::Recorta(txtSistema->cText())) +
                 " and o.funcion=" + Sql::Texto(cFuncion) + " and s.sistema=o.sistema");
    for (const Fila& o : opciones) {
        if (!Ejecuta("insert into perfil_funcion Values ( " + Sql::Texto(cFuncion) + "," +
                     Sql::Texto(o[0].Texto()) + "," + id + ")")) {
            return false;
        }
    }
    return true;
}

bool TPerfiles::BorraOpcionesfuncion(const std::string& cFuncion) {
    return Ejecuta(" delete from perfil_funcion where   funcion = " + Sql::Texto(cFuncion) +
                   " and idPerfil=" + IdPerfil());
}

bool TPerfiles::ExistePF(const std::string& cFuncion, const std::string& cOpcion) {
    return !Consulta("Select * from perfil_funcion  where idPerfil=" + IdPerfil() +
                     " and opcion=" + Sql::Texto(cOpcion) + " and funcion=" + Sql::Texto(cFuncion))
                .empty();
}

void TPerfiles::Acceso_Opc(TControl*, int, int, int) {
    // No current function (an empty or fully filtered list) or no stored profile: nothing
    // to grant.
    if (FuncionActual() == nullptr || !HayPerfil() || oAOpciones->nArrayAt() == 0) {
        return;
    }
    CambiaMarca(oAOpciones);
    if (!Acceso_Opc2(oAOpciones->nArrayAt())) {
        AvisaRechazo("No se guardaron los datos.");
        RecargaFunciones();
    }
}

bool TPerfiles::Acceso_Opc2(int nRow) {
    Fila* funcion = FuncionActual();
    const auto mostradas = oAOpciones->aArrayData();
    if (funcion == nullptr || nRow < 1 || static_cast<std::size_t>(nRow) > mostradas.size()) {
        return true;
    }
    const Fila& opcion = mostradas[static_cast<std::size_t>(nRow - 1)];
    const std::string f = Clave(*funcion);
    const std::string o = opcion[1].Texto();
    const std::string m = Marca(opcion);
    const std::string id = IdPerfil();
    bool hecho = true;
    if (!ExistePF(f, o) && m == kSi) {
        hecho = Ejecuta(" insert into perfil_funcion Values ( " + Sql::Texto(f) + "," +
                        Sql::Texto(o) + "," + id + ")");
    } else if (ExistePF(f, o) && m == kNo) {
        hecho = Ejecuta(" delete from perfil_funcion where   funcion = " + Sql::Texto(f) +
                        " and opcion= " + Sql::Texto(o) + " and idPerfil=" + id);
    }
    if (!hecho) {
        return false;
    }
    // The function is granted while any of its options is, counting the options that the
    // filter bar hides as well.
    bool alguna = false;
    for (const Fila& fila : oAOpciones->aArrayCompleto()) {
        if (Marca(fila) == kSi) {
            alguna = true;
            break;
        }
    }
    (*funcion)[0] = Valor(alguna ? kSi : kNo);
    oAFunciones->Refresh();
    oAOpciones->Refresh();
    return true;
}

void TPerfiles::chkOpcionesChange(TControl*) {
    if (FuncionActual() == nullptr || !HayPerfil()) {
        Deshace(chkOpciones);
        return;
    }
    const std::string marca = chkOpciones->lChecked() ? kSi : kNo;
    const bool hecho = EnTransaccion([&] {
        const auto mostradas = oAOpciones->aArrayData();
        for (std::size_t i = 0; i < mostradas.size(); ++i) {
            mostradas[i][0] = Valor(marca);
            if (!Acceso_Opc2(static_cast<int>(i) + 1)) {
                return;
            }
        }
    });
    if (!hecho) {
        AvisaRechazo("No se guardaron los datos.");
        chkOpciones->lChecked(false);
        RecargaFunciones();
        return;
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
    const bool hecho = EnTransaccion([&] {
        for (Fila& fila : oAFunciones->aArrayData()) {
            fila[0] = Valor(marcar ? kSi : kNo);
            const bool bien = marcar ? LlenaTodo(Clave(fila), clave) : opcionesVacia(Clave(fila));
            if (!bien) {
                return;
            }
        }
    });
    if (!hecho) {
        AvisaRechazo("No se guardaron los datos.");
        chkFunciones->lChecked(false);
        RecargaFunciones();
        return;
    }
    oAFunciones->Refresh(true);
    Actual_opciones(oAFunciones, true);
}

bool TPerfiles::opcionesLlenaTodo(const std::string& cFuncion) {
    return LlenaTodo(cFuncion, Cadena::Recorta(ClaveLista()));
}

bool TPerfiles::LlenaTodo(const std::string& cFuncion, const std::string& cClave) {
    std::unordered_set<std::string> tiene;
    for (const Fila& g : ConcedidasDe(cFuncion, cClave)) {
        tiene.insert(Cadena::Recorta(g[1].Texto()));
    }
    const std::string id = IdPerfil();
    for (const Fila& o : OpcionesDe(cFuncion, cClave)) {
        if (tiene.count(Cadena::Recorta(o[0].Texto())) == 0 &&
            !Ejecuta(" insert into perfil_funcion Values ( " + Sql::Texto(cFuncion) + "," +
                     Sql::Texto(o[0].Texto()) + "," + id + ")")) {
            return false;
        }
    }
    return true;
}

bool TPerfiles::opcionesVacia(const std::string& cFuncion) {
    return Ejecuta(" delete from perfil_funcion   where Funcion = " +
                   Sql::Texto(Cadena::Recorta(cFuncion)) + " and idperfil=" + IdPerfil());
}

void TPerfiles::RecargaFunciones() {
    LimpiaMarcas(oAFunciones);
    LlenarFunciones();
    Actual_opciones(oAFunciones, true);
}

Fila* TPerfiles::FuncionActual() const {
    const int actual = oAFunciones->nArrayAt();
    const auto mostradas = oAFunciones->aArrayData();
    if (actual < 1 || static_cast<std::size_t>(actual) > mostradas.size()) {
        return nullptr;
    }
    return &mostradas[static_cast<std::size_t>(actual - 1)];
}

void TPerfiles::Deshace(TCheckBox* casilla) {
    casilla->lChecked(!casilla->lChecked());
}
