#include "accounts/clsUsuario.h"

#include "accounts/CodificaPwd.h"
#include "base/Avisos.h"
#include "base/Cadena.h"
#include "base/Cp1252.h"
#include "base/Fecha.h"
#include "data/ErrorBD.h"
#include "data/FilasConsulta.h"
#include "data/Sql.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>
#include <vector>

namespace {

using T = Sql;

// The characters of a UTF-8 text, one text each (a stray byte counts as one character).
std::vector<std::string> Caracteres(const std::string& texto) {
    std::vector<std::string> salida;
    std::size_t pos = 0;
    while (pos < texto.size()) {
        const std::size_t antes = pos;
        char32_t c = 0;
        if (!Cp1252::LeeUtf8(texto, pos, c)) {
            pos = antes + 1;
        }
        salida.push_back(texto.substr(antes, pos - antes));
    }
    return salida;
}

// The client's time of day, HH:MM:SS on a 24-hour clock.
std::string HoraCliente() {
    const Fecha f = Fecha::Ahora();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", f.hora, f.minuto, f.segundo);
    return buf;
}

// A policy number: whole numbers, or digits held as text; nothing counts as 0.
// A policy number, whatever another program stored: within what a long holds.
long Numero(const std::optional<Valor>& v) {
    if (!v) {
        return 0;
    }
    return static_cast<long>(std::clamp<long long>(v->Entero(), std::numeric_limits<long>::min(),
                                                   std::numeric_limits<long>::max()));
}

// A number of days for date arithmetic: a hundred years at most, never negative, so that
// no expiry lands outside the dates a server keeps (1753 to 9999).
constexpr long kDiasMaximos = 36500;
long Dias(const std::optional<Valor>& v) {
    return std::clamp(Numero(v), 0L, kDiasMaximos);
}

} // namespace

std::shared_ptr<ConexionBD> clsUsuario::Nueva() {
    CNX = std::make_shared<clsConexion>();
    return CNX->Conexion();
}

clsConexion& clsUsuario::Actual() {
    if (!CNX) {
        Nueva();
    }
    return *CNX;
}

std::optional<Valor> clsUsuario::Primero(const std::shared_ptr<ConexionBD>& cnx,
                                         const std::string& sql) {
    RecordSet rs;
    rs.ActiveConnection(cnx);
    rs.Open(sql);
    if (rs.Eof()) {
        return std::nullopt;
    }
    return rs.Fields(0).Value;
}

bool clsUsuario::PwdCodificado(std::string& codificado) const {
    std::string error;
    return CodificaPwd::Encripta(vPwd, codificado, error);
}

bool clsUsuario::PwdParaGuardar(std::string& codificado) {
    std::string error;
    if (CodificaPwd::Encripta(vPwd, codificado, error)) {
        return true;
    }
    EncriptaPWD(vPwd); // tells the user why
    ultimoError_ = error;
    return false;
}

bool clsUsuario::Escribe(clsConexion& cnx, const std::string& sql) {
    if (cnx.Ejecuta(sql)) {
        ultimoError_.clear();
        return true;
    }
    ultimoError_ = cnx.UltimoError();
    return false;
}

// Account operations ------------------------------------------------------------------

bool clsUsuario::Insertar() {
    Actual();
    const auto cnx = CNX; // Vigencia replaces CNX; the statement goes to this one
    std::string pwd;
    if (!PwdParaGuardar(pwd)) {
        return false;
    }
    const std::string sql = "Insert into usuarios values (" + T::Texto(vUsuario) + "," +
                            T::Texto(vDescripcion) + "," + T::Texto(pwd) + "," + " getdate() + " +
                            std::to_string(Vigencia()) + ")";
    // A refused insert saved no password, so the history gets none either.
    if (!Escribe(*cnx, sql)) {
        return false;
    }
    return Historial();
}

bool clsUsuario::Modificar() {
    Actual();
    const auto cnx = CNX;
    std::string pwd;
    if (!PwdParaGuardar(pwd)) {
        return false;
    }
    const std::string sql = " Update usuarios set  usuario=" + T::Texto(vUsuario) + "," +
                            " descripcion=" + T::Texto(vDescripcion) + "," +
                            " password=" + T::Texto(pwd) + "," + " expiracion = getdate() + " +
                            std::to_string(Vigencia()) + " where usuario=" + T::Texto(vUsuario);
    if (!Escribe(*cnx, sql)) {
        return false;
    }
    // An update of a name without a row saves nothing: no history for a password that never was.
    return Existente() && Historial();
}

bool clsUsuario::Borrar() {
    clsConexion& cnx = Actual();
    const std::string llave = " where usuario=" + T::Texto(vUsuario);
    // Stops at the first refusal: the account is never left without being able to go.
    return Escribe(cnx, "Delete from hpwd" + llave) &&
           Escribe(cnx, "Delete from perfil_usuarios" + llave) &&
           Escribe(cnx, "Delete from usuarios" + llave);
}

bool clsUsuario::Login() {
    const auto cnx = Nueva();
    std::string pwd;
    if (!PwdCodificado(pwd)) {
        return false; // no stored password can hold such a character
    }
    RecordSet rs;
    rs.ActiveConnection(cnx);
    rs.Open(" Select usuario from usuarios  where usuario=" + T::Texto(vUsuario) +
            " and password=" + T::Texto(pwd));
    if (rs.Eof()) {
        return false;
    }
    // The database compares texts without regard to case, and the encoding keeps letters
    // apart only by their codes: "ADMIN123" would open "admin123". Only the exact stored
    // text lets the user in.
    return ValidaPwdActual(vPwd);
}

std::optional<RecordSet> clsUsuario::obtenUsuarios() {
    RecordSet rs;
    rs.ActiveConnection(Nueva());
    rs.Open(" Select * from usuarios  where usuario=" + T::Texto(vUsuario));
    if (rs.Eof()) {
        return std::nullopt;
    }
    return rs;
}

bool clsUsuario::Existente() {
    try {
        if (Existe()) {
            return true;
        }
        ultimoError_ = "El usuario " + vUsuario + " no existe.";
    } catch (const ErrorBD& e) {
        ultimoError_ = e.Descripcion();
    } catch (const std::exception& e) {
        ultimoError_ = e.what();
    }
    return false;
}

bool clsUsuario::Existe() {
    return Primero(Actual().Conexion(),
                   " Select usuario  from usuarios where usuario=" + T::Texto(vUsuario))
        .has_value();
}

std::optional<RecordSet> clsUsuario::obtenTodos() {
    RecordSet rs;
    rs.ActiveConnection(Nueva());
    rs.Open(" Select * from usuarios ");
    if (rs.Eof()) {
        return std::nullopt;
    }
    return rs;
}

// Password policy ---------------------------------------------------------------------

std::optional<Valor> clsUsuario::Politica(const std::string& columna) {
    if (!recordando_) {
        return Primero(Nueva(), " Select " + columna + " from ctrl_usuarios ");
    }
    // The whole policy row at the first question, every value from it afterwards.
    if (!politicaLeida_) {
        RecordSet rs;
        rs.ActiveConnection(Nueva());
        rs.Open(" Select * from ctrl_usuarios ");
        for (int i = 0; !rs.Eof() && i < rs.FieldsCount(); ++i) {
            politica_[Cadena::Llave(rs.FieldName(i))] = rs.Fields(i).Value;
        }
        politicaLeida_ = true;
    }
    const auto it = politica_.find(Cadena::Llave(columna));
    return it == politica_.end() ? std::nullopt : std::optional<Valor>(it->second);
}

void clsUsuario::RecuerdaPolitica(bool valor) {
    recordando_ = valor;
    politicaLeida_ = false;
    politica_.clear();
}

bool clsUsuario::ValidaNumPWD() {
    const long requeridos = Numero(Politica("requiere_numeros"));
    long digitos = 0;
    for (const std::string& c : Caracteres(vPwd)) {
        if (esNumero(c)) {
            ++digitos;
        }
    }
    return digitos >= requeridos;
}

// The reuse window is the N newest entries of the user's history, N being
// `rotacion_password`: with N = 3 a password equal to any of the last three saved is
// refused (the newest entry is the password the account holds now), and N = 0 refuses
// none. The walk goes from the newest entry back and stops after N entries or at the
// oldest one.
bool clsUsuario::ValidaRotacionPWD() {
    const long n = Numero(Politica("rotacion_password"));

    std::vector<std::string> historia; // oldest first
    for (const Fila& fila : FilasConsulta::De(
             Nueva(), " Select password from hpwd  where usuario=" + T::Texto(vUsuario) +
                          " order by fch_modifico")) {
        historia.push_back(fila.at(0).Texto());
    }
    if (historia.empty()) {
        return false;
    }
    std::string pwd;
    if (!PwdCodificado(pwd)) {
        return false; // never stored, so never used
    }
    long revisados = 0;
    for (auto it = historia.rbegin(); it != historia.rend() && revisados < n; ++it, ++revisados) {
        if (*it == pwd) {
            return true;
        }
    }
    return false;
}

bool clsUsuario::ValidaLongPWD() {
    const long minimo = Numero(Politica("longitud_password"));
    return static_cast<long>(Caracteres(vPwd).size()) >= minimo;
}

bool clsUsuario::esNumero(const std::string& caracter) {
    return caracter.size() == 1 && caracter[0] >= '0' && caracter[0] <= '9';
}

bool clsUsuario::Historial() {
    std::string pwd;
    if (!PwdParaGuardar(pwd)) {
        return false;
    }
    return Escribe(Actual(), " Insert into hpwd values(  " + T::Texto(vUsuario) + "," +
                                 " getdate()," + " " + T::Texto(pwd) + ")");
}

long clsUsuario::Expira() {
    const auto v = Primero(Actual().Conexion(),
                           " Select expiracion from Usuarios  where usuario=" + T::Texto(vUsuario));
    if (!v) {
        return 0;
    }
    Fecha expira;
    if (v->EsFecha()) {
        expira = v->ComoFecha();
    } else if (!v->EsTexto() || !Fecha::DesdeIso(v->Texto(), expira)) {
        return 0; // no expiry stored
    }
    return Fecha::Hoy().DiasHasta(expira);
}

bool clsUsuario::ValidaPwdActual(const std::string& texto) {
    const auto guardado =
        Primero(Nueva(), " Select password from Usuarios  where usuario=" + T::Texto(vUsuario));
    if (!guardado) {
        return false;
    }
    std::string codificado;
    std::string error;
    if (!CodificaPwd::Encripta(texto, codificado, error)) {
        return false;
    }
    // Compared here, not by the database: trailing blanks or another case never match.
    return guardado->EsTexto() && guardado->Texto() == codificado;
}

bool clsUsuario::CambiarPwd() {
    Actual();
    const auto cnx = CNX;
    std::string pwd;
    if (!PwdParaGuardar(pwd)) {
        return false;
    }
    const std::string sql = " Update usuarios set  password=" + T::Texto(pwd) + "," +
                            " expiracion= getdate() + " + std::to_string(Vigencia()) +
                            " where usuario=" + T::Texto(vUsuario);
    if (!Escribe(*cnx, sql)) {
        return false;
    }
    return Existente() && Historial();
}

long clsUsuario::Vigencia() {
    return Dias(Politica("dias_Vigencia"));
}

std::string clsUsuario::EncriptaPWD(const std::string& texto) {
    std::string codificado;
    std::string error;
    if (!CodificaPwd::Encripta(texto, codificado, error)) {
        Avisos::Actual().Stop("EncriptaPWD\r\n" + error +
                                  " El password no puede llevar ese carácter.",
                              "ERROR EN ENCRIPTACION");
    }
    return codificado;
}

std::string clsUsuario::DesencriptaPWD(const std::string& texto) {
    std::string plano;
    std::string error;
    if (!CodificaPwd::Desencripta(texto, plano, error)) {
        Avisos::Actual().Stop("DesencriptaPWD\r\n" + error, "ERROR EN DESENCRIPTAR");
    }
    return plano;
}

// Permissions and audit ---------------------------------------------------------------

namespace {

// The grant rows of the accounts' profiles in one system: the tables and how they join.
std::string Concesiones(const std::string& sistema) {
    return " from usuarios u, perfil_usuarios pu, perfiles p, perfil_funcion pf  where "
           "u.usuario=pu.usuario  and pf.idPerfil=pu.idPerfil  and pf.idPerfil=p.idPerfil  and "
           "p.sistema=" +
           T::Texto(sistema);
}

} // namespace

bool clsUsuario::TienePermiso(const std::string& sistema, const std::string& funcion,
                              const std::string& opcion) {
    if (!recordandoPermisos_) {
        return Primero(Nueva(), "select u.usuario, p.sistema, pu.idPerfil, p.descripcion,"
                                "pf.funcion, pf.opcion" +
                                    Concesiones(sistema) + " and pf.opcion=" + T::Texto(opcion) +
                                    " and pf.Funcion=" + T::Texto(funcion) +
                                    " and u.usuario=" + T::Texto(vUsuario))
            .has_value();
    }
    return PermisosEn(sistema).count(Cadena::Llave(funcion) + '\n' + Cadena::Llave(opcion)) > 0;
}

const std::set<std::string>& clsUsuario::PermisosEn(const std::string& sistema) {
    const std::string llave = Cadena::Llave(vUsuario) + '\n' + Cadena::Llave(sistema);
    auto it = permisos_.find(llave);
    if (it == permisos_.end()) {
        std::set<std::string> concedidos;
        for (const Fila& f :
             FilasConsulta::De(Nueva(), "select pf.funcion, pf.opcion" + Concesiones(sistema) +
                                            " and u.usuario=" + T::Texto(vUsuario))) {
            concedidos.insert(Cadena::Llave(f[0].Texto()) + '\n' + Cadena::Llave(f[1].Texto()));
        }
        it = permisos_.emplace(llave, std::move(concedidos)).first;
    }
    return it->second;
}

void clsUsuario::RecuerdaPermisos(bool valor) {
    recordandoPermisos_ = valor;
    permisos_.clear();
}

long clsUsuario::DiasAntes() {
    return Dias(Primero(Actual().Conexion(), "Select dias_aviso from ctrl_usuarios"));
}

long long clsUsuario::ObtenEmpresa() {
    const auto empresa = Primero(Actual().Conexion(), "select empresa from empresas");
    return empresa ? empresa->Entero() : 0;
}

bool clsUsuario::Bitacora(const std::string& funcion, const std::string& opcion) {
    const std::string empresa = std::to_string(ObtenEmpresa());
    return Escribe(Actual(), "Insert into bitacora values (" + empresa + ", " + " GETDATE()  , " +
                                 T::Texto(HoraCliente()) + ", " + T::Texto(funcion) + ", 0, " +
                                 T::Texto(opcion) + ", '', '', " +
                                 T::Texto(Cadena::Recorta(vUsuario)) + ", '' , " + " '', 'US')");
}
