/*
 * Turns an ADO or ODBC connection string into ParametrosBD: Pares splits it into key and value
 * pairs, and DesdeCadena maps the keys it knows onto the settings, or hands an ODBC string back
 * whole.
 */
#include "data/ParametrosBD.h"

#include "base/Cadena.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// Splits "k1=v1;k2={v;2}" into pairs; "}}" inside braces stands for "}".
std::vector<std::pair<std::string, std::string>> Pares(const std::string& cadena) {
    std::vector<std::pair<std::string, std::string>> pares;
    std::size_t pos = 0;
    while (pos < cadena.size()) {
        const std::size_t igual = cadena.find('=', pos);
        // Text after the last "=" is ignored, as is everything from a piece that has no "=" on.
        if (igual == std::string::npos) {
            break;
        }
        // The key is whatever lies between the previous ";" (or the start) and "=", as
        // Cadena::Llave gives it.
        std::string clave = Cadena::Llave(cadena.substr(pos, igual - pos));
        pos = igual + 1;
        // Blanks after "=" are skipped, so the test for an opening brace sees the value's first
        // character.
        while (pos < cadena.size() && cadena[pos] == ' ') {
            ++pos;
        }
        std::string valor;
        // A braced value runs to the first single "}", and ";" inside it is kept:
        // "pwd={a;b}}c};uid=x" gives "a;b}c" and then uid "x"; without a closing brace the value
        // takes the rest of the string.
        if (pos < cadena.size() && cadena[pos] == '{') {
            ++pos;
            while (pos < cadena.size()) {
                if (cadena[pos] == '}') {
                    if (pos + 1 < cadena.size() && cadena[pos + 1] == '}') {
                        valor += '}';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                valor += cadena[pos++];
            }
            // Anything between the closing brace and the next ";" is discarded.
            const std::size_t pyc = cadena.find(';', pos);
            pos = pyc == std::string::npos ? cadena.size() : pyc + 1;
        } else {
            const std::size_t pyc = cadena.find(';', pos);
            const std::size_t fin = pyc == std::string::npos ? cadena.size() : pyc;
            // An unbraced value runs to the next ";" (or the end) and is trimmed.
            valor = Cadena::Recorta(cadena.substr(pos, fin - pos));
            pos = pyc == std::string::npos ? cadena.size() : pyc + 1;
        }
        pares.emplace_back(std::move(clave), std::move(valor));
    }
    return pares;
}

} // namespace

ParametrosBD ParametrosBD::DesdeCadena(const std::string& cadena) {
    ParametrosBD p;
    // An ADO string logs on with user and password unless it asks for integrated security, unlike
    // the default of the struct.
    p.integrada = false;
    for (const auto& [clave, valor] : Pares(cadena)) {
        // A DRIVER or DSN key anywhere returns fresh settings holding only the whole original
        // string, whatever was read before it.
        if (clave == "driver" || clave == "dsn") {
            ParametrosBD odbc;
            odbc.odbc = cadena;
            return odbc;
        }
        // A key given twice takes its later value; keys not listed here, such as Provider, are
        // ignored.
        if (clave == "server" || clave == "data source" || clave == "address" || clave == "addr") {
            p.servidor = valor;
        } else if (clave == "database" || clave == "initial catalog") {
            p.base = valor;
        } else if (clave == "uid" || clave == "user id") {
            p.usuario = valor;
        } else if (clave == "pwd" || clave == "password") {
            p.clave = valor;
        } else if (clave == "trusted_connection" || clave == "integrated security") {
            // Only "yes", "true" and "sspi", in any case, turn integrated log-on on; any other
            // value, "no" included, turns it off.
            const std::string v = Cadena::Minusculas(valor);
            p.integrada = v == "yes" || v == "true" || v == "sspi";
        }
    }
    return p;
}
