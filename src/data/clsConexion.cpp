/*
 * Reads the CONFIG section of config.ini afresh on each connection, builds both the connection
 * string and the parameter set from it, and opens a new ConexionBD held in oOdbc. Statement and
 * transaction calls go through Intenta, which turns any exception into a false result and keeps
 * the reason, as RechazoBD::Explica words it, in ultimoError_. A failed opening drops oOdbc, so
 * Valida connects again on the next use.
 */
#include "data/clsConexion.h"

#include "base/Avisos.h"
#include "base/Cadena.h"
#include "data/ErrorBD.h"
#include "data/RechazoBD.h"
#include "data/TIni.h"

namespace {

// The raw texts of the seven CONFIG entries, each empty when the entry is missing.
struct Ajustes {
    std::string servidor, base, id, pwd, autowin, controlador, confiar;
};

Ajustes Lee() {
    const TIni ini(TIni::kConfig);
    return {ini.GetEntry("CONFIG", "SERVER", ""),
            ini.GetEntry("CONFIG", "BD", ""),
            ini.GetEntry("CONFIG", "ID", ""),
            ini.GetEntry("CONFIG", "PWD", ""),
            ini.GetEntry("CONFIG", "AUTOWIN", ""),
            ini.GetEntry("CONFIG", "CONTROLADOR", ""),
            ini.GetEntry("CONFIG", "CONFIAR_CERTIFICADO", "")};
}

// The connection's parameters from the settings as read.
ParametrosBD Parametros(const Ajustes& a) {
    ParametrosBD p;
    p.servidor = a.servidor;
    p.base = a.base;
    p.usuario = a.id;
    p.clave = a.pwd;
    // Integrated log-in is the default: only ".F." or ".f." asks for the SQL log-in, so an empty
    // or unknown AUTOWIN gives the integrated one.
    p.integrada = !clsConexion::EsLoginSql(a.autowin);
    p.controlador = a.controlador;
    const std::string confiar = Cadena::Recorta(a.confiar);
    // Only ".T." or ".t.", blanks aside, trusts the certificate; anything else, empty included,
    // does not.
    p.confiarCertificado = confiar == ".T." || confiar == ".t.";
    return p;
}

} // namespace

bool clsConexion::EsLoginSql(const std::string& autowin) {
    const std::string v = Cadena::Recorta(autowin);
    return v == ".F." || v == ".f.";
}

std::string clsConexion::CadenaConexion(const std::string& servidor, const std::string& base,
                                        const std::string& id, const std::string& pwd,
                                        const std::string& autowin) {
    if (EsLoginSql(autowin)) {
        return "provider=SQLOLEDB;server=" + servidor + ";database=" + base + ";uid=" + id +
               ";pwd=" + pwd + ";";
    }
    return "Provider=SQLOLEDB;Server=" + servidor + ";database=" + base + ";Trusted_Connection=yes";
}

std::string clsConexion::CadenaConexion() {
    const Ajustes a = Lee();
    return CadenaConexion(a.servidor, a.base, a.id, a.pwd, a.autowin);
}

ParametrosBD clsConexion::ParametrosDeConfig() {
    return Parametros(Lee());
}

bool clsConexion::Conectar() {
    auto cnx = std::make_shared<ConexionBD>();
    // Stored before opening so that a failure below can reset it; this object's reference to any
    // earlier connection is dropped here.
    oOdbc = cnx;
    const Ajustes a = Lee();
    // The string is kept as the settings build it; the connection takes the values
    // themselves, so that a ";" inside one of them changes nothing.
    cnx->ConnectionString(CadenaConexion(a.servidor, a.base, a.id, a.pwd, a.autowin));
    cnx->Parametros(Parametros(a));
    std::string operacion;
    try {
        cnx->Open();
        ultimoError_.clear();
        return true;
    } catch (const ErrorBD& e) {
        // The operation named by the error heads the message shown to the user; other exceptions
        // are reported as a failure of Open.
        operacion = e.Operacion();
        ultimoError_ = RechazoBD::Explica(e.Descripcion());
    } catch (const std::exception& e) {
        operacion = "Open";
        ultimoError_ = RechazoBD::Explica(e.what());
    }
    // Without this, Intenta would run statements on a connection that never opened.
    oOdbc.reset();
    Avisos::Actual().Info(operacion + "\r\n" + ultimoError_, "CONEXION NO REALIZADA.");
    return false;
}

// Connects only when there is no connection; after a failed attempt it returns the empty pointer,
// and an existing connection is returned without checking that it is still open.
std::shared_ptr<ConexionBD> clsConexion::Valida() {
    if (!oOdbc) {
        Conectar();
    }
    return oOdbc;
}

bool clsConexion::Desconectar() {
    if (!oOdbc) {
        return false; // nothing to close
    }
    try {
        oOdbc->Close();
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

bool clsConexion::Ejecuta(const std::string& sql) {
    return Intenta([&](ConexionBD& c) { c.Execute(sql); });
}

bool clsConexion::EjecutaLote(const std::vector<std::string>& sentencias) {
    return Intenta([&](ConexionBD& c) { c.ExecuteLote(sentencias); });
}

bool clsConexion::Comienza() {
    return Intenta([](ConexionBD& c) { c.BeginTrans(); });
}

bool clsConexion::Confirma() {
    return Intenta([](ConexionBD& c) { c.CommitTrans(); });
}

void clsConexion::Deshace() {
    // With no connection there is nothing to roll back; unlike the other calls, this one keeps no
    // reason in ultimoError_.
    if (oOdbc) {
        oOdbc->RollbackTrans();
    }
}

bool clsConexion::Intenta(const std::function<void(ConexionBD&)>& accion) {
    try {
        // A missing connection is reported as a failure of Execute, by the same path as a database
        // refusal, rather than connecting here.
        if (!oOdbc) {
            throw ErrorBD("Execute", "No hay conexión abierta con la base de datos.");
        }
        accion(*oOdbc);
        // A success clears the previous reason, so UltimoError describes the last call made
        // through Intenta or Conectar.
        ultimoError_.clear();
        return true;
    } catch (const ErrorBD& e) {
        ultimoError_ = RechazoBD::Explica(e.Descripcion());
    } catch (const std::exception& e) {
        ultimoError_ = RechazoBD::Explica(e.what());
    }
    return false;
}
