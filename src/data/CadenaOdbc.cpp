/*
 * Builds an ODBC connection string from the database settings. De chooses the driver and adds the
 * server, database and credentials through Par, which quotes each value with Escribe and throws
 * ErrorBD when a value cannot be written. FreeTDS gets a separate port key and extra attributes,
 * while other drivers take the server text whole.
 */
#include "data/CadenaOdbc.h"

#include "base/Cadena.h"
#include "base/Plataforma.h"
#include "data/ErrorBD.h"
#include "data/Sql.h"

namespace {

bool NecesitaLlaves(const std::string& valor) {
    // Values containing ";", braces or "=", or with a space at either end, need braces so the
    // driver does not split or trim them.
    return valor.find_first_of(";{}=") != std::string::npos ||
           (!valor.empty() && (valor.front() == ' ' || valor.back() == ' '));
}

// The connection-string pair for one setting, or a Spanish refusal naming the setting.
std::string Par(const char* clave, const char* ajuste, const std::string& valor, bool freetds) {
    std::string escrito;
    if (!CadenaOdbc::Escribe(valor, freetds, escrito)) {
        // The message names the key used in config.ini, not the connection-string key.
        throw ErrorBD("Open", std::string("El valor de ") + ajuste +
                                  " en config.ini contiene \"};\", que el controlador ODBC no "
                                  "puede recibir en la cadena de conexión. Cámbielo en el "
                                  "servidor y en config.ini.");
    }
    return std::string(clave) + "=" + escrito + ";";
}

// FreeTDS takes the port apart; host\instance it resolves itself.
std::string ServidorFreeTds(const std::string& servidor) {
    std::string host = Cadena::Recorta(servidor);
    std::string puerto;
    // The last comma separates the port, so "srv\inst, 1500" gives "Server=srv\inst;Port=1500;".
    const auto coma = host.rfind(',');
    if (coma != std::string::npos) {
        puerto = Cadena::Recorta(host.substr(coma + 1));
        host = Cadena::Recorta(host.substr(0, coma));
    }
    std::string s = Par("Server", "SERVER", host, true);
    if (!puerto.empty()) {
        s += Par("Port", "SERVER", puerto, true);
    }
    return s;
}

} // namespace

std::string CadenaOdbc::ControladorPorOmision() {
    // kWindows is fixed at compile time.
    return Plataforma::kWindows ? "SQL Server" : "FreeTDS";
}

bool CadenaOdbc::EsFreeTds(const std::string& controlador) {
    // The comparison is trimmed and ignores case, so " FreeTDS " counts.
    return Cadena::Llave(controlador) == "freetds";
}

bool CadenaOdbc::Escribe(const std::string& valor, bool freetds, std::string& escrito) {
    if (!NecesitaLlaves(valor)) {
        escrito = valor;
        return true;
    }
    if (!freetds) {
        // Other drivers get the value through Sql::Delimita with brace delimiters.
        escrito = Sql::Delimita(valor, '{', '}');
        return true;
    }
    // For FreeTDS, "a;b" becomes "{a;b}" with nothing escaped inside, so a "};" in the value would
    // end it early, and such a value is refused.
    if (valor.find("};") != std::string::npos) {
        return false;
    }
    escrito = "{" + valor + "}";
    return true;
}

std::string CadenaOdbc::De(const ParametrosBD& p) {
    if (!p.odbc.empty()) {
        // A full connection string in the settings overrides every other field.
        return p.odbc;
    }
    const std::string controlador = Cadena::Recorta(p.controlador).empty()
                                        ? ControladorPorOmision()
                                        : Cadena::Recorta(p.controlador);
    const bool freetds = EsFreeTds(controlador);
    // The driver name goes inside braces, so braces or ";" in it would break the string.
    if (controlador.find_first_of("{};") != std::string::npos) {
        throw ErrorBD("Open", "El valor de CONTROLADOR en config.ini no es el nombre de un "
                              "controlador ODBC: no puede contener llaves ni \";\".");
    }
    std::string s = "DRIVER={" + controlador + "};";
    s += freetds ? ServidorFreeTds(p.servidor)
                 : Par("Server", "SERVER", Cadena::Recorta(p.servidor), false);
    if (!p.base.empty()) {
        s += Par("Database", "BD", p.base, freetds);
    }
    if (p.integrada) {
        // Integrated login sends no UID or PWD.
        s += "Trusted_Connection=Yes;";
    } else {
        s += Par("UID", "ID", p.usuario, freetds) + Par("PWD", "PWD", p.clave, freetds);
    }
    if (freetds) {
        // FreeTDS gets a protocol version, UTF-8 text and a login timeout, the timeout passed as a
        // driver-manager attribute.
        s += "TDS_Version=7.4;ClientCharset=UTF-8;DMConnAttr=SQL_ATTR_LOGIN_TIMEOUT=" +
             std::to_string(kEsperaLogin) + ";";
    } else if (p.confiarCertificado) {
        // Microsoft's newer drivers encrypt and check the server's certificate; a server
        // with a certificate of its own making is trusted only when the settings say so.
        s += "TrustServerCertificate=Yes;";
    }
    return s;
}
