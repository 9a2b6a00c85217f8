/*
 * Reads and writes the profile tables through one connection that the object owns. Plain reads go
 * through Consulta and Selecciona, and catalogue reads through Catalogo and CatalogoDe. All of
 * them end in Recordada, which keeps rows by statement text in one of two maps: catalogos_ always,
 * and recordadas_ only while RecuerdaLecturas is on. Every write goes through Ejecuta, which
 * empties recordadas_. While EnTransaccion has set transaccion_, Ejecuta sends its statement into
 * that open transaction. Writes of several statements wrap them in EnTransaccion, so the whole
 * group succeeds or is refused, and the reason lands in ultimoRechazo_.
 */
#include "accounts/clsPerfil.h"

#include "base/Cadena.h"
#include "data/FilasConsulta.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/TransaccionBD.h"
#include "data/sqlado.h"

#include <cctype>
#include <map>
#include <set>

namespace {

// Joins with commas and leaves no trailing separator: {"1","3"} gives "1,3". An empty vector gives
// "", so GuardaLista then stores "{}".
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
    // Goes through Consulta, so it is kept only while RecuerdaLecturas is on, unlike the catalogue
    // readers below.
    return Consulta(" Select p.idPerfil, p.Descripcion, s.nombre, p.actualizar, "
                    "p.sueldo   from perfiles p, sistema s where p.sistema=s.sistema");
}

std::vector<Fila> clsPerfil::Sistemas() {
    return Catalogo("Select Nombre from sistema");
}

std::string clsPerfil::ObtenClave(const std::string& cNombre) {
    if (cNombre.empty()) {
        return kSinSistema; // no system chosen yet
    }
    // Read through the catalogue map, so a system added after the first lookup is not seen by this
    // object.
    const auto r = Catalogo("Select sistema from sistema where nombre=" + Sql::Texto(cNombre));
    return r.empty() ? std::string(kSinSistema) : r[0][0].Texto();
}

std::string clsPerfil::claveSistema(const std::string& cNombre) {
    const std::string clave = ObtenClave(cNombre);
    // Maps kSinSistema to "", so a profile whose system was not found or not chosen stores an
    // empty key rather than "NO".
    return clave == kSinSistema ? std::string() : clave;
}

std::vector<Fila> clsPerfil::Funciones(const std::string& cClave) {
    if (cClave == kSinSistema) {
        return {};
    }
    return CatalogoDe("Funciones", {"Funcion", "Descripcion"}, "Sistema =" + Sql::Texto(cClave),
                      "Funcion");
}

std::vector<Fila> clsPerfil::OpcionesIniciales(const std::string& cClave) {
    return OpcionesDe("A", cClave);
}

std::vector<Fila> clsPerfil::Empresas() {
    return CatalogoDe("empresas", {"empresa", "nombre_empresa", "registro_patronal"}, "",
                      "empresa");
}

std::vector<Fila> clsPerfil::Nominas() {
    return CatalogoDe("nominas", {"Distinct(Tiponom)", "nomina"}, "tiponom <> 0", "tiponom");
}

std::vector<Fila> clsPerfil::Centros() {
    return CatalogoDe("Centros", {"Distinct(centro)", "nomdepto"},
                      "centro <> '              ' AND centro <> '99999999999997'", "centro");
}

// ---------------------------------------------------------------------------------------
// What a profile grants

std::vector<std::string> clsPerfil::FuncionesConcedidas(const std::string& id) {
    // Each key comes back trimmed by Claves. The read is kept only while recording.
    return Claves(" Select funcion from perfil_funcion  where idPerfil=" + id);
}

std::vector<std::string> clsPerfil::CentrosConcedidos(const std::string& id) {
    return Claves(" Select centro from perfil_centro where idPerfil=" + id);
}

std::vector<std::string> clsPerfil::EmpresasGuardadas(const std::string& id) {
    return ListaGuardada(id, "empresas", Empresas());
}

std::vector<std::string> clsPerfil::NominasGuardadas(const std::string& id) {
    return ListaGuardada(id, "nomina", Nominas());
}

std::vector<std::string> clsPerfil::ListaGuardada(const std::string& id,
                                                  const std::string& cColumna,
                                                  const std::vector<Fila>& catalogo) {
    // A missing profile row gives an empty list rather than an error.
    const auto r = Consulta(" Select " + cColumna + " from perfiles where idPerfil=" + id);
    if (r.empty()) {
        return {};
    }
    // With the stored value "{1,3,9}" and catalogue keys 1, 2, 3, the result is {"1","3"}: 9 is
    // gone from the catalogue, and the order follows the catalogue, not the stored list.
    const std::vector<long long> lista = ClavesDeLista(r[0][0]);
    const std::set<long long> guardadas(lista.begin(), lista.end());
    // In the catalogue's order, as the database would list them.
    std::vector<std::string> existentes;
    for (const Fila& f : catalogo) {
        // Matched as whole numbers against the parsed list, but returned as the catalogue's
        // trimmed text.
        if (guardadas.count(f[0].Entero()) > 0) {
            existentes.push_back(Cadena::Recorta(f[0].Texto()));
        }
    }
    return existentes;
}

std::vector<Fila> clsPerfil::OpcionesDe(const std::string& cFuncion, const std::string& cClave) {
    if (cClave == kSinSistema) {
        return {};
    }
    return CatalogoDe("opciones", {"opcion", "Descripcion"},
                      " Sistema = " + Sql::Texto(cClave) +
                          " AND Funcion = " + Sql::Texto(Cadena::Recorta(cFuncion)),
                      "Opcion");
}

std::vector<Fila> clsPerfil::ConcedidasDe(const std::string& id, const std::string& cFuncion,
                                          const std::string& cClave) {
    // Uses Selecciona rather than CatalogoDe because grants change with this object's writes; it
    // is kept only while recording.
    return Selecciona("opciones o, perfil_funcion pf", {"pf.funcion", "pf.opcion"},
                      "  o.Sistema = " + Sql::Texto(cClave) + " and o.Funcion = " +
                          Sql::Texto(Cadena::Recorta(cFuncion)) + "  and pf.idPerfil = " + id +
                          "  and o.funcion=pf.funcion" + "  and o.opcion=pf.opcion",
                      "pf.Opcion");
}

bool clsPerfil::ExistePF(const std::string& id, const std::string& cFuncion,
                         const std::string& cOpcion) {
    // The function and option are compared exactly as given, with no trimming.
    return !Consulta("Select * from perfil_funcion  where idPerfil=" + id +
                     " and opcion=" + Sql::Texto(cOpcion) + " and funcion=" + Sql::Texto(cFuncion))
                .empty();
}

// ---------------------------------------------------------------------------------------
// The profile record

bool clsPerfil::Insertar(const std::string& cDescripcion, const std::string& cSistema,
                         bool lActualiza, bool lSueldo) {
    // A positional insert, so the values must follow the table's column order. The two '{}' values
    // are the empty company and payroll lists.
    return Ejecuta(" Insert into perfiles values  (" + Sql::Texto(cDescripcion) + "," +
                   Sql::Texto(claveSistema(cSistema)) + "," + "'{}'," + "'{}'," +
                   Sql::Texto(lActualiza ? "S" : "N") + "," + Sql::Texto(lSueldo ? "S" : "N") +
                   ")");
}

bool clsPerfil::Modificar(const std::string& id, const std::string& cDescripcion,
                          const std::string& cSistema, bool lActualiza, bool lSueldo) {
    // Protegido fills ultimoRechazo_ before refusing, so this false also carries a reason.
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
    // Any user holding the profile stops the delete before any statement is sent.
    if (!Consulta(" Select * from perfil_usuarios where idPerfil=" + id).empty()) {
        return Baja::Asignado;
    }
    // Grants and centres are deleted before the profile row. The single results are not checked
    // here; the outcome is what the transaction reports.
    const bool borrado = EnTransaccion([&] {
        Ejecuta(" delete from perfil_funcion where idPerfil=" + id);
        Ejecuta(" delete from perfil_centro where idPerfil=" + id);
        Ejecuta(" delete from perfiles where idPerfil=" + id);
    });
    // A failed transaction and the administrator refusal both map to Rechazada; UltimoRechazo
    // tells them apart.
    return borrado ? Baja::Hecha : Baja::Rechazada;
}

bool clsPerfil::Protegido(const std::string& id) {
    // Compared as text, so only an id given exactly as kAdministrador is protected.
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
    // Replaces the whole list: the keys {"2","5"} are stored as '{2,5}'.
    return Ejecuta(" Update perfiles set  " + cColumna + "=" +
                   Sql::Texto("{" + Unidas(claves) + "}") + " where idperfil=" + id);
}

bool clsPerfil::GuardaCentros(const std::string& id, const std::vector<std::string>& claves) {
    // The centres are replaced wholesale: every row is deleted, then each key is inserted. The
    // first refused insert ends the loop.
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
    // The helper's own bool is not used; the result is what the transaction reports.
    return EnTransaccion([&] { InsertaOpcionesfuncion(id, cFuncion, cSistema); });
}

bool clsPerfil::RevocaFuncion(const std::string& id, const std::string& cFuncion) {
    return EnTransaccion([&] { BorraOpcionesfuncion(id, cFuncion); });
}

bool clsPerfil::GuardaFunciones(const std::string& id, const std::vector<std::string>& funciones,
                                const std::string& cClave, bool lConcede) {
    if (!lConcede) {
        // A revoke deletes every grant row of each function, with the function name trimmed.
        return EnTransaccion([&] {
            for (const std::string& f : funciones) {
                opcionesVacia(id, f);
            }
        });
    }
    // Every option of the system and everything the profile grants, each read once: the
    // inserts are the options of the chosen functions the profile does not grant yet.
    std::map<std::string, std::vector<std::string>> opciones;
    // One catalogue read for the whole system instead of one per function, grouped under the
    // Cadena::Llave form of the function.
    for (const Fila& o : CatalogoDe("opciones", {"funcion", "opcion"},
                                    " Sistema = " + Sql::Texto(cClave), "funcion, opcion")) {
        opciones[Cadena::Llave(o[0].Texto())].push_back(o[1].Texto());
    }
    std::set<std::pair<std::string, std::string>> concedidas;
    // The existing grants are read once. Both parts pass through Cadena::Llave, so they compare in
    // the same form as the catalogue entries.
    for (const Fila& g :
         Consulta(" Select funcion, opcion from perfil_funcion where idPerfil=" + id)) {
        concedidas.emplace(Cadena::Llave(g[0].Texto()), Cadena::Llave(g[1].Texto()));
    }
    return EnTransaccion([&] {
        for (const std::string& f : funciones) {
            // For a function with no catalogue entry, operator[] adds an empty list, so nothing is
            // inserted for it.
            for (const std::string& o : opciones[Cadena::Llave(f)]) {
                if (concedidas.count({Cadena::Llave(f), Cadena::Llave(o)}) == 0) {
                    // Inserted with the function and option text as given, not in their Llave
                    // form.
                    Ejecuta(" insert into perfil_funcion Values ( " + Sql::Texto(f) + "," +
                            Sql::Texto(o) + "," + id + ")");
                }
            }
        }
    });
}

bool clsPerfil::GuardaOpcion(const std::string& id, const std::string& cFuncion,
                             const std::string& cOpcion, bool lConcede) {
    // A revoke asks the store a second time; the benchmarks' statement counts include it.
    if (!ExistePF(id, cFuncion, cOpcion) && lConcede) {
        // Inserts only when the row is absent and a grant is asked. Granting what is already
        // stored, or revoking what is absent, falls through to true with nothing sent.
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
            // Stops at the first refused option; returning from the lambda leaves the rest unsent.
            if (!GuardaOpcion(id, cFuncion, o, lConcede)) {
                return;
            }
        }
    });
}

bool clsPerfil::InsertaOpcionesfuncion(const std::string& id, const std::string& cFuncion,
                                       const std::string& cSistema) {
    // The function's existing grants are removed first, so granting it again never duplicates
    // rows.
    if (!BorraOpcionesfuncion(id, cFuncion)) {
        return false;
    }
    // Finds the options by system name through a join with sistema, whereas GuardaFunciones takes
    // the system key.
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

bool clsPerfil::opcionesVacia(const std::string& id, const std::string& cFuncion) {
    // Trims the function name, unlike BorraOpcionesfuncion, which uses it as given.
    return Ejecuta(" delete from perfil_funcion   where Funcion = " +
                   Sql::Texto(Cadena::Recorta(cFuncion)) + " and idperfil=" + id);
}

// ---------------------------------------------------------------------------------------
// Statements

std::vector<Fila> clsPerfil::Consulta(const std::string& sql) {
    // Kept under the statement text in recordadas_ only while recordando_ is set.
    return Recordada(recordadas_, recordando_, sql,
                     [&] { return FilasConsulta::De(oCnx.Conexion(), sql); });
}

std::vector<Fila> clsPerfil::Selecciona(const std::string& cTabla,
                                        const std::vector<std::string>& campos,
                                        const std::string& cCondicion, const std::string& cOrden) {
    // Built once and used both for the key text and for the query, so the two always describe the
    // same statement.
    const SqlAdoCampos campos2(campos.begin(), campos.end());
    return Recordada(recordadas_, recordando_, SqlAdoSentencia(cTabla, campos2, cCondicion, cOrden),
                     [&] { return SQLSELECT(oCnx, cTabla, campos2, cCondicion, cOrden); });
}

std::vector<Fila> clsPerfil::Catalogo(const std::string& sql) {
    // Always kept in catalogos_. The inner Consulta may also keep a copy in recordadas_ while
    // recording.
    return Recordada(catalogos_, true, sql, [&] { return Consulta(sql); });
}

std::vector<Fila> clsPerfil::CatalogoDe(const std::string& cTabla,
                                        const std::vector<std::string>& campos,
                                        const std::string& cCondicion, const std::string& cOrden) {
    // The key is built the same way Selecciona builds its own, so a second call with the same
    // arguments is answered from catalogos_ without sending anything.
    return Recordada(
        catalogos_, true,
        SqlAdoSentencia(cTabla, SqlAdoCampos(campos.begin(), campos.end()), cCondicion, cOrden),
        [&] { return Selecciona(cTabla, campos, cCondicion, cOrden); });
}

std::vector<Fila> clsPerfil::Recordada(std::map<std::string, std::vector<Fila>>& memoria,
                                       bool recuerda, const std::string& sql,
                                       const std::function<std::vector<Fila>()>& lee) {
    if (recuerda) {
        if (const auto it = memoria.find(sql); it != memoria.end()) {
            // Returns a copy of the kept rows; callers never share storage with the map.
            return it->second;
        }
    }
    std::vector<Fila> filas = lee();
    if (recuerda) {
        // Empty results are kept as well, so a catalogue that read empty stays empty for this
        // object.
        memoria[sql] = filas;
    }
    return filas;
}

void clsPerfil::RecuerdaLecturas(bool valor) {
    recordando_ = valor;
    // Switching either way clears what was kept; catalogos_ is left as it is.
    recordadas_.clear();
}

std::vector<std::string> clsPerfil::Claves(const std::string& sql) {
    std::vector<std::string> claves;
    for (const Fila& f : Consulta(sql)) {
        claves.push_back(Cadena::Recorta(f[0].Texto()));
    }
    return claves;
}

bool clsPerfil::Ejecuta(const std::string& sql) {
    // Cleared before the statement runs, even if it is then refused; catalogos_ is never cleared.
    recordadas_.clear(); // what was read may have changed
    if (transaccion_ != nullptr) {
        // transaccion_ is non-null only while EnTransaccion is running its body.
        if (transaccion_->Ejecuta(sql)) {
            return true;
        }
        ultimoRechazo_ = transaccion_->Error();
        return false;
    }
    // Called for its side effect of connecting; its return is not used.
    oCnx.Conexion(); // connects when the object has not yet
    if (oCnx.Ejecuta(sql)) {
        return true;
    }
    ultimoRechazo_ = oCnx.UltimoError();
    return false;
}

bool clsPerfil::EnTransaccion(const std::function<void()>& cuerpo) {
    // Checked before opening the transaction, so a missing connection gives a reason and not a
    // failed commit.
    if (oCnx.Conexion() == nullptr) {
        ultimoRechazo_ = "No hay conexión con la base de datos.";
        return false;
    }
    TransaccionBD t(oCnx);
    // Points at a local, so it is reset on both paths before t is destroyed; a later Ejecuta then
    // goes straight to the connection.
    transaccion_ = &t;
    try {
        cuerpo();
    } catch (...) {
        transaccion_ = nullptr; // rolled back as `t` goes
        throw;
    }
    transaccion_ = nullptr;
    // True only when the transaction reports that it finished; otherwise its error becomes the
    // reason.
    if (t.Termina()) {
        return true;
    }
    ultimoRechazo_ = t.Error();
    return false;
}

std::vector<long long> clsPerfil::ClavesDeLista(const Valor& cLista) {
    // NULL (a row made outside this program) reads as the empty list; anything in the list
    // that is not a whole number is left out.
    const std::string texto = cLista.Texto();
    // Fewer than 2 characters cannot hold the braces. The first and last characters are stripped
    // without checking what they are.
    if (texto.size() < 2) {
        return {};
    }
    std::vector<long long> claves;
    for (const std::string& clave : Cadena::Partes(texto.substr(1, texto.size() - 2), ',')) {
        // Capping a key at 18 characters keeps std::stoll in range: 18 digits stay below about
        // 9.22e18. For "{1,-2,x,}" the keys are 1 and -2; "x" and the empty piece are dropped, and
        // a lone "-" fails the size test.
        bool numero = !clave.empty() && clave.size() <= 18;
        for (std::size_t i = 0; numero && i < clave.size(); ++i) {
            numero = std::isdigit(static_cast<unsigned char>(clave[i])) != 0 ||
                     (i == 0 && clave[i] == '-' && clave.size() > 1);
        }
        if (numero) {
            claves.push_back(std::stoll(clave));
        }
    }
    return claves;
}
