#pragma once

#include "base/Valor.h"
#include "data/RecordSet.h"
#include "data/clsConexion.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

// The account class: one user's name, plain password and full name, and every operation on
// an account (create, update, password change, delete, login check, lists), the password
// policy, encoding, history and expiry, the permission check and the audit log writer.
//
// Connections. Vigencia, obtenUsuarios, Login, obtenTodos, ValidaLongPWD, ValidaRotacionPWD
// (once per query), ValidaNumPWD, ValidaPwdActual and TienePermiso first replace CNX with a
// new connection object and open it; the other operations run on the current CNX (one is
// made, and opened, when the instance has none yet). The pool shares the physical link, so
// a replacement costs no new database connection.
//
// Queries raise the record set's error (ErrorBD) to the caller; writes never throw and
// answer whether the database accepted them.
class clsUsuario {
public:
    clsUsuario() = default;

    // Properties: Usuario, Pwd, Descripcion and Perfil through their Get/Set methods below;
    // Expiracion, read only, is the number of days until the stored expiry date.
    long Expiracion() { return Expira(); }

    // Creates the account and appends the password to the history. True when both rows were
    // written; a refused insert (an existing name, a password that cannot be encoded)
    // writes no history.
    bool Insertar();
    // Saves the full name and the password again (the expiry moves to now plus the validity
    // days) and appends the history. False, with no history row, when the account was not
    // saved, also when it does not exist.
    bool Modificar();
    // Deletes the history, the profile assignments and the account, in this order, stopping
    // at the first statement refused; the audit rows stay. True when all three ran.
    bool Borrar();
    // True when the name and the encoded password match an account: the database finds it
    // (its comparison of the name stands), and the stored text is exactly the encoded one.
    bool Login();
    // The account as an open record set (usuario, descripcion, password, expiracion), or
    // nothing when it does not exist.
    std::optional<RecordSet> obtenUsuarios();
    // True when an account of that name exists.
    bool Existe();

    const std::string& GetUsuario() const { return vUsuario; }
    void SetUsuario(const std::string& usuario) { vUsuario = usuario; }
    const std::string& GetPwd() const { return vPwd; }
    void SetPwd(const std::string& pwd) { vPwd = pwd; }
    const std::string& GetDescripcion() const { return vDescripcion; }
    void SetDescripcion(const std::string& descripcion) { vDescripcion = descripcion; }
    const Valor& GetPerfil() const { return vPerfil; }
    void SetPerfil(const Valor& perfil) { vPerfil = perfil; }

    // Every account as a record set standing on its first row, or nothing when there is none.
    std::optional<RecordSet> obtenTodos();

    // True when Pwd holds at least `requiere_numeros` digits (any number without a policy).
    bool ValidaNumPWD();
    // True when Pwd is one of the user's recent passwords (see the source for the window).
    bool ValidaRotacionPWD();
    // True when Pwd has at least `longitud_password` characters (any length without a policy).
    bool ValidaLongPWD();
    // True when `caracter` is one of "0" to "9".
    static bool esNumero(const std::string& caracter);
    // Appends the encoded Pwd to the user's history; true when the row was written.
    bool Historial();
    // Whole days from the client's date to the date of the stored expiry (time of day not
    // counted): 0 on the day, negative after it; 0 when the account does not exist.
    long Expira();
    // True when `texto`, encoded, equals the stored password character for character.
    bool ValidaPwdActual(const std::string& texto);

    // Saves a new password (and its expiry) and appends the history; false, with no history
    // row, when the account was not saved.
    bool CambiarPwd();

    // Days a saved password stays valid (`dias_vigencia`), 0 without a policy; a stored value
    // beyond reason (another program's) counts as at most 36500, a negative one as 0.
    long Vigencia();
    // The stored form of a password. A character without a Windows-1252 code cannot be
    // stored: a stop message says so and the text encoded before it is returned.
    std::string EncriptaPWD(const std::string& texto);
    // The inverse of EncriptaPWD, with the same failure rule.
    std::string DesencriptaPWD(const std::string& texto);

    // True when one of the user's profiles of `sistema` grants `funcion` with `opcion`.
    bool TienePermiso(const std::string& sistema, const std::string& funcion,
                      const std::string& opcion);

    // While on, the user's grants in a system are read once, at the first question about it
    // (a screen asks several as it opens); otherwise each question is asked as it comes, so
    // that a grant given meanwhile counts. Switching it either way forgets them.
    void RecuerdaPermisos(bool valor);
    // While on, each value of the password policy is read once (one save checks several and
    // would otherwise ask for each again); switching it either way forgets them.
    void RecuerdaPolitica(bool valor);

    // Days before expiry from which the login warns (`dias_aviso`), 0 without a policy; kept
    // within 0 and 36500 like Vigencia.
    long DiasAntes();

    // The company the audit log records: the first of `empresas`, 0 when there is none.
    long long ObtenEmpresa();
    // Appends an audit row of this system for the user; true when the row was written.
    bool Bitacora(const std::string& funcion, const std::string& opcion);

    // The connection object of the last operation (nullptr before the first one).
    const std::shared_ptr<clsConexion>& Cnx() const { return CNX; }
    // Why the last write that answered false was not carried out (the database's reason, or
    // the password that cannot be encoded); empty after a write that succeeded.
    const std::string& UltimoError() const { return ultimoError_; }

private:
    // Replaces CNX with a new connection object and opens it; nullptr when that failed.
    std::shared_ptr<ConexionBD> Nueva();
    // The current connection object (made and opened when there is none).
    clsConexion& Actual();
    // First field of the first row of a query on `cnx`, or nothing when there is no row.
    static std::optional<Valor> Primero(const std::shared_ptr<ConexionBD>& cnx,
                                        const std::string& sql);
    // Pwd encoded; false, without a message, when it cannot be.
    bool PwdCodificado(std::string& codificado) const;
    // Pwd encoded with the stop message on failure; false when it cannot be stored.
    bool PwdParaGuardar(std::string& codificado);
    // Runs a write on `cnx`, keeping the reason of a refusal in ultimoError_.
    bool Escribe(clsConexion& cnx, const std::string& sql);
    // Existe, with the reason in ultimoError_ when the account is not there (or the query failed).
    bool Existente();
    // Every grant of the account in `sistema` ("function\noption", as the database compares
    // them), read at the first question while RecuerdaPermisos is on.
    const std::set<std::string>& PermisosEn(const std::string& sistema);
    // A column of the password policy (ctrl_usuarios), asked on a new connection object;
    // nothing when the table has no row.
    std::optional<Valor> Politica(const std::string& columna);

    std::string vUsuario;
    std::string vPwd;
    std::string vDescripcion;
    Valor vPerfil;
    std::shared_ptr<clsConexion> CNX;
    std::string ultimoError_;
    // The grants read by TienePermiso, by account and system: "function\noption" keys.
    std::map<std::string, std::set<std::string>> permisos_;
    bool recordandoPermisos_ = false;
    bool recordando_ = false;
    bool politicaLeida_ = false;
    std::map<std::string, Valor> politica_; // by column, read while recordando_
};
