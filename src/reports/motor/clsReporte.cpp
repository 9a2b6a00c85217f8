/*
 * Holds an open report file's definition, the log-ons and parameter values given to it, and its
 * sub-reports, and then runs it. A sub-report is a clsReporte pointing at its main report:
 * definition, error, values and log-ons are all read and written through Principal. All of them
 * therefore live on the main report, with log-ons keyed by body number. The setters keep the first
 * failure instead of throwing. Ejecuta turns a kept failure into ErrorReporte, fills in defaults,
 * reads the lists, runs each body's query, finds the company name and builds the paged
 * ReporteEjecutado.
 */
#include "reports/motor/clsReporte.h"

#include "base/Cadena.h"
#include "data/ConexionBD.h"
#include "data/ConsultaParametrizada.h"
#include "data/ErrorBD.h"
#include "data/clsConexion.h"
#include "reports/motor/DatosReporte.h"
#include "reports/motor/ErrorReporte.h"
#include "reports/motor/FormatoValor.h"
#include "reports/motor/ReporteEjecutado.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// Reads "DD/MM/YYYY" or "YYYY-MM-DD".
bool LeeFecha(const std::string& texto, Fecha& f) {
    // ISO is tried first, on the trimmed text.
    const std::string t = Cadena::Recorta(texto);
    if (Fecha::DesdeIso(t, f)) {
        return true;
    }
    int d = 0;
    int m = 0;
    int a = 0;
    char x = 0;
    char y = 0;
    // Day, month and year must be split by the same separator twice, '/' or '-', so mixing them
    // fails. Any month accepts days 1 to 31, years start at 1753, and text after the year is
    // ignored.
    if (std::sscanf(t.c_str(), "%d%c%d%c%d", &d, &x, &m, &y, &a) == 5 && x == y &&
        (x == '/' || x == '-') && d >= 1 && d <= 31 && m >= 1 && m <= 12 && a >= 1753) {
        f = Fecha{a, m, d, 0, 0, 0};
        return true;
    }
    return false;
}

bool EsTodos(const DefinicionReporte::Parametro& p, const Valor& v) {
    // "All" is a numeric 0 for numbers and exactly "0" for texts. A date is never "all".
    if (p.tipo == DefinicionReporte::Tipo::Numero) {
        return v.EsNumero() && v.Numero() == 0;
    }
    return p.tipo == DefinicionReporte::Tipo::Texto && v.Texto() == "0";
}

std::string Quien(const DefinicionReporte::Cuerpo& c) {
    return c.nombre.empty() ? "del reporte" : "del subreporte \"" + c.nombre + "\"";
}

// The value of every parameter: the one given or else 0, "0" or today, by its type.
std::map<std::string, Valor>
Valores(const DefinicionReporte& d, const std::map<std::string, Valor>& dados, const Fecha& ahora) {
    // Only declared parameters get a value. A date parameter with no value given defaults to today
    // without its time.
    std::map<std::string, Valor> valores;
    for (const auto& p : d.parametros) {
        const auto dado = dados.find(p.nombre);
        if (dado != dados.end()) {
            valores[p.nombre] = dado->second;
        } else if (p.tipo == DefinicionReporte::Tipo::Numero) {
            valores[p.nombre] = Valor(0);
        } else if (p.tipo == DefinicionReporte::Tipo::Texto) {
            valores[p.nombre] = Valor("0");
        } else {
            valores[p.nombre] = Valor(ahora.SoloFecha());
        }
    }
    return valores;
}

// The names of a list of the report file by code; `donde` names the list in the messages.
FormatoValor::Nombres Nombres(const DefinicionReporte& d, const std::string& donde,
                              const ConsultaParametrizada& consulta, const ConexionBD& cnx,
                              const std::map<std::string, Valor>& valores) {
    FormatoValor::Nombres nombres;
    try {
        const auto cursor = consulta.Abre(cnx, valores);
        // Raised inside the try, but it is not an ErrorBD, so it passes out unchanged.
        if (cursor->Columnas() < 2) {
            throw ErrorReporte("La consulta " + donde + " del reporte \"" + d.archivo +
                               "\" debe devolver dos columnas: el código y su nombre.");
        }
        for (; cursor->HayFila(); cursor->Siguiente()) {
            // emplace keeps the first name when a code repeats.
            nombres.emplace(Cadena::Llave(cursor->Dato(0).Texto()),
                            Cadena::Recorta(cursor->Dato(1).Texto()));
        }
    } catch (const ErrorBD& e) {
        throw ErrorReporte("La base de datos no pudo ejecutar la consulta " + donde +
                           " del reporte \"" + d.archivo + "\".\n\n" + e.Descripcion());
    }
    return nombres;
}

// The company named in the page header; empty when the query gives none. Without a query of
// its own in the file, a database without the company table is no failure.
std::string Empresa(const DefinicionReporte& d, const ConsultaParametrizada& consulta,
                    const ConexionBD& cnx, const std::map<std::string, Valor>& valores) {
    try {
        const auto cursor = consulta.Abre(cnx, valores);
        // Only the first column of the first row is used.
        if (cursor->HayFila() && cursor->Columnas() > 0) {
            return Cadena::Recorta(cursor->Dato(0).Texto());
        }
    } catch (const ErrorBD& e) {
        // A failure of the built-in query is ignored and yields an empty name, which the caller
        // replaces.
        if (!d.consultaEmpresa.empty()) {
            throw ErrorReporte("La base de datos no pudo ejecutar la consulta de la sección "
                               "[empresa] del reporte \"" +
                               d.archivo + "\".\n\n" + e.Descripcion());
        }
    }
    return {};
}

} // namespace

clsReporte::clsReporte(const std::string& ruta) : ruta_(ruta) {
    try {
        // Only an ErrorReporte is kept. The definition then stays empty, and every setter returns
        // early.
        definicion_ = DefinicionReporte::Lee(ruta);
    } catch (const ErrorReporte& e) {
        error_ = e.what();
    }
}

clsReporte::clsReporte(clsReporte* principal, int cuerpo)
    : principal_(principal), cuerpo_(cuerpo), ruta_(principal->ruta_) {}

clsReporte::~clsReporte() = default;

const DefinicionReporte* clsReporte::Definicion() const {
    const clsReporte& p = Principal();
    return p.definicion_ ? &*p.definicion_ : nullptr;
}

const std::string& clsReporte::Error() const {
    return Principal().error_;
}

void clsReporte::Falla(const std::string& mensaje) {
    std::string& error = Principal().error_;
    // The first failure wins, and later ones are dropped.
    if (error.empty()) {
        error = mensaje;
    }
}

int clsReporte::Tables() const {
    // A readable report has exactly one table, so only nTabla 1 passes below.
    return Definicion() ? 1 : 0;
}

void clsReporte::SetLogOnInfo(int nTabla, const std::string& servidor, const std::string& base,
                              const std::string& id, const std::string& pwd, bool integrada) {
    if (!Definicion()) {
        return;
    }
    if (nTabla < 1 || nTabla > Tables()) {
        Falla("El reporte \"" + Definicion()->archivo + "\" no tiene la tabla " +
              std::to_string(nTabla) + ".");
        return;
    }
    // The driver is the machine's, as config.ini names it; the rest is the log-on given.
    ParametrosBD p = clsConexion::ParametrosDeConfig();
    p.servidor = servidor;
    p.base = base;
    p.usuario = id;
    p.clave = pwd;
    p.integrada = integrada;
    // Kept on the main report under this object's body number, so a sub-report's log-on applies
    // only to its own body.
    Principal().conexiones_[cuerpo_] = p;
}

void clsReporte::SetParameter(const std::string& nombre, const Valor& valor) {
    const DefinicionReporte* d = Definicion();
    if (!d) {
        return;
    }
    const DefinicionReporte::Parametro* p = d->BuscaParametro(nombre);
    if (!p) {
        Falla("El reporte \"" + d->archivo + "\" no tiene el parámetro \"" + nombre + "\".");
        return;
    }
    Valor v = valor;
    switch (p->tipo) {
    case DefinicionReporte::Tipo::Numero:
        // After trimming, the text must be wholly a number: "12" gives the integer 12, "2.5" gives
        // 2.5, and "12a" fails. An empty text reads as 0 and is accepted.
        if (valor.EsTexto()) {
            const std::string t = Cadena::Recorta(valor.Texto());
            char* fin = nullptr;
            const double n = std::strtod(t.c_str(), &fin);
            if (!t.empty() && *fin != '\0') {
                Falla("El parámetro \"" + p->nombre +
                      "\" del reporte espera un número y recibió \"" + valor.Texto() + "\".");
                return;
            }
            // Whole numbers are stored as integers, others as doubles.
            v = n == static_cast<double>(static_cast<long long>(n))
                    ? Valor(static_cast<long long>(n))
                    : Valor(n);
        } else if (valor.EsLogico()) {
            // A logical becomes 1 or 0.
            v = Valor(valor.Logico() ? 1 : 0);
        } else if (!valor.EsNumero()) {
            Falla("El parámetro \"" + p->nombre + "\" del reporte espera un número y recibió \"" +
                  valor.Texto() + "\".");
            return;
        }
        break;
    case DefinicionReporte::Tipo::Texto:
        // Any value is accepted as its text.
        v = Valor(valor.Texto());
        break;
    case DefinicionReporte::Tipo::Fecha: {
        Fecha f;
        if (valor.EsFecha()) {
            f = valor.ComoFecha();
        } else if (!LeeFecha(valor.Texto(), f)) {
            Falla("El parámetro \"" + p->nombre + "\" del reporte espera una fecha y recibió \"" +
                  valor.Texto() + "\".");
            return;
        }
        // The time of day is dropped.
        v = Valor(f.SoloFecha());
        break;
    }
    }
    // Stored on the main report under the declared name, so a sub-report sets the same values.
    Principal().valores_[p->nombre] = v;
}

Valor clsReporte::ParameterValue(const std::string& nombre) const {
    const auto& valores = Principal().valores_;
    // Lowercased first, so any letter case finds a value stored under a lower-case name.
    const auto it = valores.find(Cadena::Minusculas(nombre));
    return it != valores.end() ? it->second : Valor();
}

clsReporte* clsReporte::OpenSubreport(const std::string& nombre) {
    const DefinicionReporte* d = Definicion();
    if (!d) {
        return nullptr;
    }
    clsReporte& principal = Principal();
    // Starts at 1 because body 0 is the main report's own query. Names compare ignoring case.
    for (std::size_t i = 1; i < d->cuerpos.size(); ++i) {
        if (Cadena::Minusculas(d->cuerpos[i].nombre) == Cadena::Minusculas(nombre)) {
            for (const auto& sub : principal.subreportes_) {
                // A sub-report already opened is returned again, so repeated calls give the same
                // object.
                if (sub->cuerpo_ == static_cast<int>(i)) {
                    return sub.get();
                }
            }
            principal.subreportes_.push_back(
                std::unique_ptr<clsReporte>(new clsReporte(&principal, static_cast<int>(i))));
            return principal.subreportes_.back().get();
        }
    }
    Falla("El reporte \"" + d->archivo + "\" no tiene el subreporte \"" + nombre + "\".");
    return nullptr;
}

std::string clsReporte::Filtros(const std::map<std::string, Valor>& valores) const {
    std::string filtros;
    const DefinicionReporte* d = Definicion();
    if (d == nullptr) {
        return filtros;
    }
    for (const auto& p : d->parametros) {
        if (p.etiqueta.empty()) {
            continue;
        }
        // Valores gives every declared parameter a value, so at() finds each one.
        const Valor& v = valores.at(p.nombre);
        const std::string texto = EsTodos(p, v) ? p.todos : Cadena::Recorta(v.Texto());
        filtros += (filtros.empty() ? "" : "      ") + p.etiqueta + ": " + texto;
    }
    return filtros;
}

std::shared_ptr<const ReporteEjecutado> clsReporte::Ejecuta() {
    if (principal_) {
        // A sub-report runs the whole main report.
        return principal_->Ejecuta();
    }
    if (!error_.empty()) {
        // An unread file kept its message here, so the run stops before the definition is used.
        throw ErrorReporte(error_);
    }
    const DefinicionReporte& d = *definicion_;
    const Fecha ahora = Fecha::Ahora();

    const std::map<std::string, Valor> valores = Valores(d, valores_, ahora);
    // Every @name a query uses must be a declared parameter. This is checked before the query
    // runs.
    auto revisa = [&](const ConsultaParametrizada& c, const std::string& donde) {
        for (const std::string& n : c.Nombres()) {
            if (!valores.count(n)) {
                throw ErrorReporte("La consulta " + donde + " usa el parámetro @" + n +
                                   ", que el archivo \"" + d.archivo +
                                   "\" no declara en la sección [parametros].");
            }
        }
    };

    // One connection per log-on, shared by the bodies that use the same one.
    std::map<int, std::shared_ptr<ConexionBD>> conexiones;
    // Opened on first use for each body number, with that body's log-on or else config.ini's. A
    // failed open becomes an ErrorReporte naming the database and server.
    auto conexion = [&](int cuerpo) {
        auto& cnx = conexiones[cuerpo];
        if (!cnx) {
            const auto dada = conexiones_.find(cuerpo);
            const ParametrosBD p =
                dada != conexiones_.end() ? dada->second : clsConexion::ParametrosDeConfig();
            cnx = std::make_shared<ConexionBD>();
            cnx->Parametros(p);
            try {
                cnx->Open();
            } catch (const ErrorBD& e) {
                throw ErrorReporte("No se pudo conectar con la base de datos \"" + p.base +
                                   "\" del servidor \"" + p.servidor + "\".\n\n" + e.Descripcion());
            }
        }
        return cnx;
    };

    // The names of the codes the bodies show by name, read before any body.
    FormatoValor::Listas listas;
    for (const auto& lista : d.listas) {
        const ConsultaParametrizada consulta(lista.consulta);
        const std::string donde = "de la lista \"" + lista.nombre + "\"";
        revisa(consulta, donde);
        // Lists, like the company below, are read on body 0's connection.
        listas[lista.nombre] = Nombres(d, donde, consulta, *conexion(0), valores);
    }
    // Built once the lists are read, because FormatoValor takes them at construction. Every body
    // then formats with the same lists and the same today.
    const FormatoValor formato(ahora, std::move(listas));

    std::vector<std::unique_ptr<DatosReporte>> cuerpos;
    for (std::size_t i = 0; i < d.cuerpos.size(); ++i) {
        const auto& cuerpo = d.cuerpos[i];
        const ConsultaParametrizada consulta(cuerpo.consulta);
        revisa(consulta, Quien(cuerpo));
        const auto cnx = conexion(static_cast<int>(i));
        try {
            const auto cursor = consulta.Abre(*cnx, valores);
            cuerpos.push_back(std::make_unique<DatosReporte>(cuerpo, *cursor, formato));
        } catch (const ErrorBD& e) {
            throw ErrorReporte("La base de datos no pudo ejecutar la consulta " + Quien(cuerpo) +
                               " \"" + d.archivo + "\".\n\n" + e.Descripcion());
        }
    }

    // The file's own query if it has one, or else the built-in one.
    const ConsultaParametrizada consultaEmpresa(
        d.consultaEmpresa.empty() ? "select nombre_empresa from empresas" : d.consultaEmpresa);
    revisa(consultaEmpresa, "de la sección [empresa]");
    std::string empresa = Empresa(d, consultaEmpresa, *conexion(0), valores);
    // With no name found, the header shows the database name of body 0's log-on or of config.ini.
    if (empresa.empty()) {
        const auto dada = conexiones_.find(0);
        empresa =
            dada != conexiones_.end() ? dada->second.base : clsConexion::ParametrosDeConfig().base;
    }

    // The filters use every parameter's value, defaults included.
    return std::make_shared<ReporteEjecutado>(d, std::move(cuerpos), empresa, Filtros(valores),
                                              ahora);
}
