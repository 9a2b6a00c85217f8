#pragma once

#include "base/Valor.h"
#include "data/clsConexion.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TransaccionBD;

// The profile class: the profiles of the business systems that share the database, what
// each one grants (the functions and options of its system in perfil_funcion, its companies
// and payroll types as lists "{1,3}" in perfiles, its cost centres in perfil_centro) and the
// catalogues these are chosen from.
//
// Profiles are named by their id as the statements take it (digits, already trimmed). The
// writes never throw: they answer whether the database accepted them, and a false leaves
// the reason in UltimoRechazo(). Every statement of one write takes effect as a whole or
// not at all. Queries raise the record set's error (ErrorBD) to the caller.
class clsPerfil {
public:
    // The users-administrator profile, whose record cannot be changed or deleted.
    static constexpr const char* kAdministrador = "6";

    enum class Baja { Hecha, Asignado, Rechazada };

    clsPerfil() = default;

    // The profile list: id, description, system name, "S"/"N" to update, "S"/"N" for wages.
    std::vector<Fila> Perfiles();
    // The system names, as stored.
    std::vector<Fila> Sistemas();
    // The key of the system named `cNombre`: "NO" when there is none (the lists then show
    // nothing), "" for claveSistema (what a new or changed profile stores).
    std::string ObtenClave(const std::string& cNombre);
    std::string claveSistema(const std::string& cNombre);

    // The catalogues a grant is chosen from, key first: the functions of system `cClave`
    // and the options of its function "A" (key, description); companies (key, name,
    // employer register); payroll types but 0 (key, name); cost centres but the blank one
    // and 99999999999997 (key, name).
    std::vector<Fila> Funciones(const std::string& cClave);
    std::vector<Fila> OpcionesIniciales(const std::string& cClave);
    std::vector<Fila> Empresas();
    std::vector<Fila> Nominas();
    std::vector<Fila> Centros();

    // The keys (trimmed) a profile grants: its functions; its centres; the companies and
    // payroll types of its stored lists that still exist.
    std::vector<std::string> FuncionesConcedidas(const std::string& id);
    std::vector<std::string> CentrosConcedidos(const std::string& id);
    std::vector<std::string> EmpresasGuardadas(const std::string& id);
    std::vector<std::string> NominasGuardadas(const std::string& id);
    // The options of function `cFuncion` of system `cClave` (key, description), and the
    // profile's grant rows of it (function, option) that match one of them.
    std::vector<Fila> OpcionesDe(const std::string& cFuncion, const std::string& cClave);
    std::vector<Fila> ConcedidasDe(const std::string& id, const std::string& cFuncion,
                                   const std::string& cClave);
    // True when the profile grants option `cOpcion` of function `cFuncion`.
    bool ExistePF(const std::string& id, const std::string& cFuncion, const std::string& cOpcion);

    // A new profile of the system named `cSistema`, with empty company and payroll lists.
    bool Insertar(const std::string& cDescripcion, const std::string& cSistema, bool lActualiza,
                  bool lSueldo);
    // Saves the record of profile `id`; the administrator's is refused.
    bool Modificar(const std::string& id, const std::string& cDescripcion,
                   const std::string& cSistema, bool lActualiza, bool lSueldo);
    // Deletes the profile with its grants and centres. Refused, with nothing sent, for the
    // administrator; Asignado, with nothing deleted, while a user holds the profile.
    Baja Borrar(const std::string& id);

    // Stores the companies, payroll types or cost centres the profile grants (keys as shown).
    bool GuardaEmpresas(const std::string& id, const std::vector<std::string>& claves);
    bool GuardaNominas(const std::string& id, const std::vector<std::string>& claves);
    bool GuardaCentros(const std::string& id, const std::vector<std::string>& claves);

    // Grants every option of function `cFuncion` of the system named `cSistema`, or revokes
    // the function with all its options.
    bool ConcedeFuncion(const std::string& id, const std::string& cFuncion,
                        const std::string& cSistema);
    bool RevocaFuncion(const std::string& id, const std::string& cFuncion);
    // Grants or revokes each of `funciones` with all its options in system `cClave`.
    bool GuardaFunciones(const std::string& id, const std::vector<std::string>& funciones,
                         const std::string& cClave, bool lConcede);
    // Grants or revokes one option of a function; nothing is sent for what is stored already.
    bool GuardaOpcion(const std::string& id, const std::string& cFuncion,
                      const std::string& cOpcion, bool lConcede);
    bool GuardaOpciones(const std::string& id, const std::string& cFuncion,
                        const std::vector<std::string>& opciones, bool lConcede);

    // While on, a read asked again gives the rows it gave before, until a write of this object
    // (a screen opening reads the same profile more than once); switching it either way
    // forgets what was read. The catalogues (systems, functions, options, companies, payroll
    // types, cost centres) are read once per object whatever this says: the business systems
    // keep them, this program never changes them.
    void RecuerdaLecturas(bool valor);
    // Why the last write that answered false was not carried out.
    const std::string& UltimoRechazo() const { return ultimoRechazo_; }

private:
    // Query helpers that count what they send.
    std::vector<Fila> Consulta(const std::string& sql);
    std::vector<Fila> Selecciona(const std::string& cTabla, const std::vector<std::string>& campos,
                                 const std::string& cCondicion, const std::string& cOrden);
    // Catalogue reads, asked once per object.
    std::vector<Fila> Catalogo(const std::string& sql);
    std::vector<Fila> CatalogoDe(const std::string& cTabla, const std::vector<std::string>& campos,
                                 const std::string& cCondicion, const std::string& cOrden);
    // The rows `lee` gives for `sql`; with `recuerda`, those kept in `memoria` from an earlier
    // read, or else kept there.
    std::vector<Fila> Recordada(std::map<std::string, std::vector<Fila>>& memoria, bool recuerda,
                                const std::string& sql,
                                const std::function<std::vector<Fila>()>& lee);
    // The first value, trimmed, of every row of `sql`.
    std::vector<std::string> Claves(const std::string& sql);
    // The keys of the profile's list in perfiles column `cColumna` ("{1,2}") that are still
    // in `catalogo` (whose first column is the key), in its order.
    std::vector<std::string> ListaGuardada(const std::string& id, const std::string& cColumna,
                                           const std::vector<Fila>& catalogo);
    bool GuardaLista(const std::string& id, const std::string& cColumna,
                     const std::vector<std::string>& claves);
    // Runs one statement, inside the write's transaction when one is open. False when the
    // database refused it; the reason is kept.
    bool Ejecuta(const std::string& sql);
    // Runs `cuerpo` with every statement it sends in one transaction; true when they all
    // took effect.
    bool EnTransaccion(const std::function<void()>& cuerpo);
    bool Protegido(const std::string& id);

    bool InsertaOpcionesfuncion(const std::string& id, const std::string& cFuncion,
                                const std::string& cSistema);
    bool BorraOpcionesfuncion(const std::string& id, const std::string& cFuncion);
    bool opcionesVacia(const std::string& id, const std::string& cFuncion);

    // The keys of a stored list "{1,2}" that are whole numbers.
    static std::vector<long long> ClavesDeLista(const Valor& cLista);

    // The key of "no system": its lists are empty without asking.
    static constexpr const char* kSinSistema = "NO";

    clsConexion oCnx;
    TransaccionBD* transaccion_ = nullptr;
    std::map<std::string, std::vector<Fila>> catalogos_;
    std::map<std::string, std::vector<Fila>> recordadas_;
    bool recordando_ = false;
    std::string ultimoRechazo_;
};
