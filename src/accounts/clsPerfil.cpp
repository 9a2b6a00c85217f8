#include "accounts/clsPerfil.h"

#include "base/Cadena.h"
#include "data/FilasConsulta.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/TransaccionBD.h"
#include "data/sqlado.h"

#include <cctype>
#include <unordered_set>

namespace {

std::string Unidas(const std::vector<std::string>& claves) {
    std::string texto;
    for (const std::string& c : claves) {
        texto += (texto.empty() ? "" : ",") + c;
    }
    return texto;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Profiles and catalogues

std::vector<Fila> clsPerfil::Perfiles() {
    return Consulta(" Select p.idPerfil, p.Descripcion, s.nombre, p.actualizar, "
                    "p.sueldo   from perfiles p, sistema s where p.sistema=s.sistema");
}

std::vector<Fila> clsPerfil::Sistemas() {
    return Consulta("Select Nombre from sistema");
}

std::string clsPerfil::ObtenClave(const std::string& cNombre) {
    const auto r = Consulta("Select sistema from sistema where nombre=" + Sql::Texto(cNombre));
    return r.empty() ? std::string("NO") : r[0][0].Texto();
}

std::string clsPerfil::claveSistema(const std::string& cNombre) {
    const auto r = Consulta(" Select sistema from sistema where nombre=" + Sql::Texto(cNombre));
    return r.empty() ? std::string() : r[0][0].Texto();
}

std::vector<Fila> clsPerfil::Funciones(const std::string& cClave) {
    return Selecciona("Funciones", {"Funcion", "Descripcion"}, "Sistema =" + Sql::Texto(cClave),
                      "Funcion");
}

std::vector<Fila> clsPerfil::OpcionesIniciales(const std::string& cClave) {
    return Selecciona("opciones", {"opcion", "Descripcion"},
                      "Sistema =" + Sql::Texto(cClave) + " AND Funcion = 'A'", "Opcion");
}

std::vector<Fila> clsPerfil::Empresas() {
    return Selecciona("empresas", {"empresa", "nombre_empresa", "registro_patronal"}, "",
                      "empresa");
}

std::vector<Fila> clsPerfil::Nominas() {
    return Selecciona("nominas", {"Distinct(Tiponom)", "nomina"}, "tiponom <> 0", "tiponom");
}

std::vector<Fila> clsPerfil::Centros() {
    return Selecciona("Centros", {"Distinct(centro)", "nomdepto"},
                      "centro <> '              ' AND centro <> '99999999999997'", "centro");
}

// ---------------------------------------------------------------------------------------
// What a profile grants

std::vector<std::string> clsPerfil::FuncionesConcedidas(const std::string& id) {
    return Claves(" Select funcion from perfil_funcion  where idPerfil=" + id);
}

std::vector<std::string> clsPerfil::CentrosConcedidos(const std::string& id) {
    return Claves(" Select centro from perfil_centro where idPerfil=" + id);
}

std::vector<std::string> clsPerfil::EmpresasGuardadas(const std::string& id) {
    return ListaGuardada(id, "empresas", " Select empresa from empresas where empresa in (");
}

std::vector<std::string> clsPerfil::NominasGuardadas(const std::string& id) {
    return ListaGuardada(id, "nomina",
                         " Select distinct(tiponom), nomina from nominas  where tiponom in (");
}

std::vector<std::string> clsPerfil::ListaGuardada(const std::string& id,
                                                  const std::string& cColumna,
                                                  const std::string& cConsulta) {
    const auto r = Consulta(" Select " + cColumna + " from perfiles where idPerfil=" + id);
    if (r.empty()) {
        return {};
    }
    const std::string claves = ClavesDeLista(r[0][0]);
    if (claves.empty()) {
        return {};
    }
    return Claves(cConsulta + claves + ")");
}

std::vector<Fila> clsPerfil::OpcionesDe(const std::string& cFuncion, const std::string& cClave) {
    return Selecciona("opciones", {"opcion", "Descripcion"},
                      " Sistema = " + Sql::Texto(cClave) +
                          " AND Funcion = " + Sql::Texto(Cadena::Recorta(cFuncion)),
                      "Opcion");
}

std::vector<Fila> clsPerfil::ConcedidasDe(const std::string& id, const std::string& cFuncion,
                                          const std::string& cClave) {
    return Selecciona("opciones o, perfil_funcion pf", {"pf.funcion", "pf.opcion"},
                      "  o.Sistema = " + Sql::Texto(cClave) + " and o.Funcion = " +
                          Sql::Texto(Cadena::Recorta(cFuncion)) + "  and pf.idPerfil = " + id +
                          "  and o.funcion=pf.funcion" + "  and o.opcion=pf.opcion",
                      "pf.Opcion");
}

bool clsPerfil::ExistePF(const std::string& id, const std::string& cFuncion,
                         const std::string& cOpcion) {
    return !Consulta("Select * from perfil_funcion  where idPerfil=" + id +
                     " and opcion=" + Sql::Texto(cOpcion) + " and funcion=" + Sql::Texto(cFuncion))
                .empty();
}

// ---------------------------------------------------------------------------------------
// The profile record

bool clsPerfil::Insertar(const std::string& cDescripcion, const std::string& cSistema,
                         bool lActualiza, bool lSueldo) {
    return Ejecuta(" Insert into perfiles values  (" + Sql::Texto(cDescripcion) + "," +
                   Sql::Texto(claveSistema(cSistema)) + "," + "'{}'," + "'{}'," +
                   Sql::Texto(lActualiza ? "S" : "N") + "," + Sql::Texto(lSueldo ? "S" : "N") +
                   ")");
}

bool clsPerfil::Modificar(const std::string& id, const std::string& cDescripcion,
                          const std::string& cSistema, bool lActualiza, bool lSueldo) {
    if (Protegido(id)) {
        return false;
    }
    return Ejecuta(" Update perfiles set  descripcion=" + Sql::Texto(cDescripcion) + "," +
                   " sistema=" + Sql::Texto(claveSistema(cSistema)) + "," +
                   " actualizar=" + Sql::Texto(lActualiza ? "S" : "N") + "," +
                   " sueldo=" + Sql::Texto(lSueldo ? "S" : "N") + " where idperfil=" + id);
}

clsPerfil::Baja clsPerfil::Borrar(const std::string& id) {
    if (Protegido(id)) {
        return Baja::Rechazada;
    }
    if (!Consulta(" Select * from perfil_usuarios where idPerfil=" + id).empty()) {
        return Baja::Asignado;
    }
    const bool borrado = EnTransaccion([&] {
        Ejecuta(" delete from perfil_funcion where idPerfil=" + id);
        Ejecuta(" delete from perfil_centro where idPerfil=" + id);
        Ejecuta(" delete from perfiles where idPerfil=" + id);
    });
    return borrado ? Baja::Hecha : Baja::Rechazada;
}

bool clsPerfil::Protegido(const std::string& id) {
    if (id != kAdministrador) {
        return false;
    }
    ultimoRechazo_ = "El perfil ADMINISTRADOR DE USUARIOS no puede ser modificado.";
    return true;
}

// ---------------------------------------------------------------------------------------
// Companies, payrolls and cost centres

bool clsPerfil::GuardaEmpresas(const std::string& id, const std::vector<std::string>& claves) {
    return GuardaLista(id, "empresas", claves);
}

bool clsPerfil::GuardaNominas(const std::string& id, const std::vector<std::string>& claves) {
    return GuardaLista(id, "nomina", claves);
}

bool clsPerfil::GuardaLista(const std::string& id, const std::string& cColumna,
                            const std::vector<std::string>& claves) {
    return Ejecuta(" Update perfiles set  " + cColumna + "=" +
                   Sql::Texto("{" + Unidas(claves) + "}") + " where idperfil=" + id);
}

bool clsPerfil::GuardaCentros(const std::string& id, const std::vector<std::string>& claves) {
    return EnTransaccion([&] {
        Ejecuta(" Delete from perfil_centro  where idperfil=" + id);
        for (const std::string& centro : claves) {
            if (!Ejecuta(" insert into perfil_centro Values ( " + Sql::Texto(centro) + "," + id +
                         ")")) {
                break;
            }
        }
    });
}

// ---------------------------------------------------------------------------------------
// Functions and options

bool clsPerfil::ConcedeFuncion(const std::string& id, const std::string& cFuncion,
                               const std::string& cSistema) {
    return EnTransaccion([&] { InsertaOpcionesfuncion(id, cFuncion, cSistema); });
}

bool clsPerfil::RevocaFuncion(const std::string& id, const std::string& cFuncion) {
    return EnTransaccion([&] { BorraOpcionesfuncion(id, cFuncion); });
}

bool clsPerfil::GuardaFunciones(const std::string& id, const std::vector<std::string>& funciones,
                                const std::string& cClave, bool lConcede) {
    return EnTransaccion([&] {
        for (const std::string& f : funciones) {
            const bool bien = lConcede ? opcionesLlenaTodo(id, f, cClave) : opcionesVacia(id, f);
            if (!bien) {
                return;
            }
        }
    });
}

bool clsPerfil::GuardaOpcion(const std::string& id, const std::string& cFuncion,
                             const std::string& cOpcion, bool lConcede) {
    // A revoke asks the store a second time; the benchmarks' statement counts include it.
    if (!ExistePF(id, cFuncion, cOpcion) && lConcede) {
        return Ejecuta(" insert into perfil_funcion Values ( " + Sql::Texto(cFuncion) + "," +
                       Sql::Texto(cOpcion) + "," + id + ")");
    }
    if (ExistePF(id, cFuncion, cOpcion) && !lConcede) {
        return Ejecuta(" delete from perfil_funcion where   funcion = " + Sql::Texto(cFuncion) +
                       " and opcion= " + Sql::Texto(cOpcion) + " and idPerfil=" + id);
    }
    return true;
}

bool clsPerfil::GuardaOpciones(const std::string& id, const std::string& cFuncion,
                               const std::vector<std::string>& opciones, bool lConcede) {
    return EnTransaccion([&] {
        for (const std::string& o : opciones) {
            if (!GuardaOpcion(id, cFuncion, o, lConcede)) {
                return;
            }
        }
    });
}

bool clsPerfil::InsertaOpcionesfuncion(const std::string& id, const std::string& cFuncion,
                                       const std::string& cSistema) {
    if (!BorraOpcionesfuncion(id, cFuncion)) {
        return false;
    }
    const std::vector<Fila> opciones =
        Consulta("Select o.OPCION from opciones o, sistema s where s.nombre=" +
                 Sql::Texto(Cadena::Recorta(cSistema)) + " and o.funcion=" + Sql::Texto(cFuncion) +
                 " and s.sistema=o.sistema");
    for (const Fila& o : opciones) {
        if (!Ejecuta("insert into perfil_funcion Values ( " + Sql::Texto(cFuncion) + "," +
                     Sql::Texto(o[0].Texto()) + "," + id + ")")) {
            return false;
        }
    }
    return true;
}

bool clsPerfil::BorraOpcionesfuncion(const std::string& id, const std::string& cFuncion) {
    return Ejecuta(" delete from perfil_funcion where   funcion = " + Sql::Texto(cFuncion) +
                   " and idPerfil=" + id);
}

bool clsPerfil::opcionesLlenaTodo(const std::string& id, const std::string& cFuncion,
                                  const std::string& cClave) {
    std::unordered_set<std::string> tiene;
    for (const Fila& g : ConcedidasDe(id, cFuncion, cClave)) {
        tiene.insert(Cadena::Recorta(g[1].Texto()));
    }
    for (const Fila& o : OpcionesDe(cFuncion, cClave)) {
        if (tiene.count(Cadena::Recorta(o[0].Texto())) == 0 &&
            !Ejecuta(" insert into perfil_funcion Values ( " + Sql::Texto(cFuncion) + "," +
                     Sql::Texto(o[0].Texto()) + "," + id + ")")) {
            return false;
        }
    }
    return true;
}

bool clsPerfil::opcionesVacia(const std::string& id, const std::string& cFuncion) {
    return Ejecuta(" delete from perfil_funcion   where Funcion = " +
                   Sql::Texto(Cadena::Recorta(cFuncion)) + " and idperfil=" + id);
}

// ---------------------------------------------------------------------------------------
// Statements

std::vector<Fila> clsPerfil::Consulta(const std::string& sql) {
    ++nSentencias_;
    return FilasConsulta::De(oCnx.Conexion(), sql);
}

std::vector<Fila> clsPerfil::Selecciona(const std::string& cTabla,
                                        const std::vector<std::string>& campos,
                                        const std::string& cCondicion, const std::string& cOrden) {
    ++nSentencias_;
    return SQLSELECT(oCnx, cTabla, SqlAdoCampos(campos.begin(), campos.end()), cCondicion, cOrden);
}

std::vector<std::string> clsPerfil::Claves(const std::string& sql) {
    std::vector<std::string> claves;
    for (const Fila& f : Consulta(sql)) {
        claves.push_back(Cadena::Recorta(f[0].Texto()));
    }
    return claves;
}

bool clsPerfil::Ejecuta(const std::string& sql) {
    ++nSentencias_;
    if (transaccion_ != nullptr) {
        if (transaccion_->Ejecuta(sql)) {
            return true;
        }
        ultimoRechazo_ = transaccion_->Error();
        return false;
    }
    oCnx.Conexion(); // connects when the object has not yet
    if (oCnx.Ejecuta(sql)) {
        return true;
    }
    ultimoRechazo_ = oCnx.UltimoError();
    return false;
}

bool clsPerfil::EnTransaccion(const std::function<void()>& cuerpo) {
    if (oCnx.Conexion() == nullptr) {
        ultimoRechazo_ = "No hay conexión con la base de datos.";
        return false;
    }
    TransaccionBD t(oCnx);
    nSentencias_ += 2; // its beginning and its end
    transaccion_ = &t;
    try {
        cuerpo();
    } catch (...) {
        transaccion_ = nullptr; // rolled back as `t` goes
        throw;
    }
    transaccion_ = nullptr;
    if (t.Termina()) {
        return true;
    }
    ultimoRechazo_ = t.Error();
    return false;
}

std::string clsPerfil::ClavesDeLista(const Valor& cLista) {
    // NULL (a row made outside this program) reads as the empty list; anything in the list
    // that is not a whole number is left out rather than placed in a statement.
    const std::string texto = cLista.Texto();
    if (texto.size() < 2) {
        return {};
    }
    const std::string dentro = texto.substr(1, texto.size() - 2);
    std::string claves;
    std::size_t desde = 0;
    while (desde <= dentro.size()) {
        std::size_t coma = dentro.find(',', desde);
        if (coma == std::string::npos) {
            coma = dentro.size();
        }
        const std::string clave = Cadena::Recorta(dentro.substr(desde, coma - desde));
        bool numero = !clave.empty() && clave.size() <= 18;
        for (std::size_t i = 0; numero && i < clave.size(); ++i) {
            numero = std::isdigit(static_cast<unsigned char>(clave[i])) != 0 ||
                     (i == 0 && clave[i] == '-' && clave.size() > 1);
        }
        if (numero) {
            claves += (claves.empty() ? "" : ",") + clave;
        }
        desde = coma + 1;
    }
    return claves;
}
