#include "data/CadenaOdbc.h"

#include "base/Cadena.h"
#include "data/ErrorBD.h"
#include "data/Sql.h"

namespace {

bool NecesitaLlaves(const std::string& valor) {
    return valor.find_first_of(";{}=") != std::string::npos ||
           (!valor.empty() && (valor.front() == ' ' || valor.back() == ' '));
}

// The connection-string pair for one setting, or a Spanish refusal naming the setting.
std::string Par(const char* clave, const char* ajuste, const std::string& valor) {
    std::string escrito;
    if (!CadenaOdbc::Escribe(valor, escrito)) {
        throw ErrorBD("Open", std::string("El valor de ") + ajuste +
                                  " en config.ini contiene \"};\", que el controlador ODBC no "
                                  "puede recibir en la cadena de conexión. Cámbielo en el "
                                  "servidor y en config.ini.");
    }
    return std::string(clave) + "=" + escrito + ";";
}

} // namespace

bool CadenaOdbc::Escribe(const std::string& valor, std::string& escrito) {
    if (!NecesitaLlaves(valor)) {
        escrito = valor;
        return true;
    }
#ifdef _WIN32
    escrito = Sql::Delimita(valor, '{', '}');
    return true;
#else
    if (valor.find("};") != std::string::npos) {
        return false;
    }
    escrito = "{" + valor + "}";
    return true;
#endif
}

std::string CadenaOdbc::De(const ParametrosBD& p) {
    if (!p.odbc.empty()) {
        return p.odbc;
    }
#ifdef _WIN32
    std::string s = "DRIVER={SQL Server};" + Par("Server", "SERVER", Cadena::Recorta(p.servidor));
#else
    // FreeTDS takes the port apart; host\instance it resolves itself.
    std::string host = Cadena::Recorta(p.servidor);
    std::string puerto;
    const auto coma = host.rfind(',');
    if (coma != std::string::npos) {
        puerto = Cadena::Recorta(host.substr(coma + 1));
        host = Cadena::Recorta(host.substr(0, coma));
    }
    std::string s = "DRIVER={FreeTDS};" + Par("Server", "SERVER", host);
    if (!puerto.empty()) {
        s += Par("Port", "SERVER", puerto);
    }
#endif
    if (!p.base.empty()) {
        s += Par("Database", "BD", p.base);
    }
    if (p.integrada) {
        s += "Trusted_Connection=Yes;";
    } else {
        s += Par("UID", "ID", p.usuario) + Par("PWD", "PWD", p.clave);
    }
#ifndef _WIN32
    s += "TDS_Version=7.4;ClientCharset=UTF-8;DMConnAttr=SQL_ATTR_LOGIN_TIMEOUT=" +
         std::to_string(kEsperaLogin) + ";";
#endif
    return s;
}
