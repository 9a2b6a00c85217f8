/*
 * Creates and fills the demo databases with the embedded engine. Genera makes each database file
 * with the schema, then opens a Carga on it and runs plain SQL inserts. Catalogos fills the
 * systems, functions, options, companies, payrolls, cost centres and employees. Cuentas then adds
 * the password policy, profiles, grants and users, which refer to those catalogue codes. A failure
 * while filling removes that database and passes the exception on; EscribeConfig then points a new
 * config.ini at the company database.
 */
#include "tools/DemoEmpresa.h"

#include "accounts/CodificaPwd.h"
#include "data/ConexionBD.h"
#include "data/EnlaceSqlite.h"
#include "data/ErrorBD.h"
#include "data/Esquema.h"
#include "data/Sql.h"
#include "data/TIni.h"

#include <initializer_list>

namespace fs = std::filesystem;

namespace {

// One menu option of a system: the letter of its function, its own code and its caption. The same
// lists feed both the options catalogue and the profile grants.
struct Opcion {
    const char* funcion;
    const char* opcion;
    const char* descripcion;
};

// This system's own functions and options.
constexpr Opcion kOpcionesUS[] = {
    {"B", "B1", "Nuevo usuario"},
    {"B", "B2", "Guardar usuario"},
    {"B", "B3", "Borrar usuario"},
    {"B", "B4", "Asignar y quitar perfiles a usuarios"},
    {"P", "P1", "Ver el password de un usuario"},
    {"A", "A1", "Nuevo perfil"},
    {"A", "A2", "Guardar perfil"},
    {"A", "A3", "Borrar perfil"},
    {"A", "A4", "Asignar funciones y opciones a perfiles"},
    {"A", "A5", "Asignar empresas a perfiles"},
    {"A", "A6", "Asignar nóminas a perfiles"},
    {"A", "A7", "Asignar centros de costo a perfiles"},
    {"R", "R1", "Generar reportes"},
    {"C", "C1", "Configurar la política de passwords"},
};

// Payroll options; their function letters are those inserted for system NOM in Catalogos.
constexpr Opcion kOpcionesNomina[] = {
    {"A", "A1", "Capturar incidencias"},    {"A", "A2", "Modificar incidencias"},
    {"N", "N1", "Calcular nómina"},         {"N", "N2", "Cerrar periodo"},
    {"E", "E1", "Alta de empleados"},       {"E", "E2", "Modificar empleados"},
    {"E", "E3", "Baja de empleados"},       {"R", "R1", "Recibos de nómina"},
    {"R", "R2", "Acumulados por empleado"},
};

// Every text value in the inserts is rendered as a literal by Sql::Texto, while numbers are joined
// in as plain digits.
std::string Texto(const std::string& s) {
    return Sql::Texto(s);
}

// One open connection to one demo database, with the folder passed as the server and the database
// as the base; each call runs one statement on it.
class Carga {
public:
    Carga(const fs::path& carpeta, const std::string& base) {
        ParametrosBD p;
        p.servidor = carpeta.string();
        p.base = base;
        cnx_.Parametros(p);
        cnx_.Open();
    }

    void operator()(const std::string& sql) { cnx_.Execute(sql); }

private:
    ConexionBD cnx_;
};

// A CodificaPwd failure becomes an ErrorBD, so the caller reports it like any database error.
std::string Codifica(const std::string& clave) {
    std::string codificada;
    std::string error;
    if (!CodificaPwd::Encripta(clave, codificada, error)) {
        throw ErrorBD("Create", error);
    }
    return codificada;
}

// Each option row names a system and a function that were inserted before it.
void Catalogos(Carga& sql) {
    sql("insert into sistema values ('US', 'USUARIOS')");
    sql("insert into sistema values ('NOM', 'NOMINA')");
    sql("insert into sistema values ('PER', 'PERSONAL')");

    // Function letters are unique only within a system: A and R appear under both US and NOM.
    const std::initializer_list<std::pair<const char*, const char*>> funcionesUS = {
        {"B", "Usuarios"},
        {"P", "Passwords"},
        {"A", "Perfiles"},
        {"R", "Reportes"},
        {"C", "Configuración"}};
    for (const auto& [funcion, descripcion] : funcionesUS) {
        sql("insert into funciones values (" + Texto(funcion) + ", " + Texto(descripcion) +
            ", 'US')");
    }
    for (const Opcion& o : kOpcionesUS) {
        sql("insert into opciones values (" + Texto(o.opcion) + ", " + Texto(o.descripcion) +
            ", 'US', " + Texto(o.funcion) + ")");
    }
    const std::initializer_list<std::pair<const char*, const char*>> funcionesNomina = {
        {"A", "Incidencias"}, {"N", "Nómina"}, {"E", "Empleados"}, {"R", "Reportes de nómina"}};
    for (const auto& [funcion, descripcion] : funcionesNomina) {
        sql("insert into funciones values (" + Texto(funcion) + ", " + Texto(descripcion) +
            ", 'NOM')");
    }
    for (const Opcion& o : kOpcionesNomina) {
        sql("insert into opciones values (" + Texto(o.opcion) + ", " + Texto(o.descripcion) +
            ", 'NOM', " + Texto(o.funcion) + ")");
    }
    // The PER system has a single function with a single option.
    sql("insert into funciones values ('K', 'Kardex', 'PER')");
    sql("insert into opciones values ('K1', 'Consultar kardex', 'PER', 'K')");

    // Company numbers 1 to 3 are the ones the employees and the profiles' empresas sets refer to.
    sql("insert into empresas values (1, 'COMERCIALIZADORA DEL NORTE, S.A. DE C.V.', "
        "'Y1234567101')");
    sql("insert into empresas values (2, 'SERVICIOS ADMINISTRATIVOS DEL BAJÍO, S.A. DE C.V.', "
        "'Y7654321109')");
    sql("insert into empresas values (3, 'INDUSTRIAS PEÑASCO, S. DE R.L.', 'Z1122334105')");

    // Payroll 0 stands for "no payroll" and is never offered.
    sql("insert into nominas values (0, 'SIN NÓMINA')");
    // Payrolls 1 to 4 are the employees' tiponom values and the members of the profiles' nominas
    // sets.
    sql("insert into nominas values (1, 'SEMANAL')");
    sql("insert into nominas values (2, 'QUINCENAL')");
    sql("insert into nominas values (3, 'MENSUAL')");
    sql("insert into nominas values (4, 'CONFIANZA')");

    // The blank code and 99999999999997 are the business systems' own and never offered.
    sql("insert into centros values (" + Texto(std::string(14, ' ')) + ", 'SIN CENTRO DE COSTO')");
    sql("insert into centros values ('99999999999997', 'CENTRO DE AJUSTES')");
    sql("insert into centros values ('01000000000101', 'DIRECCIÓN GENERAL')");
    sql("insert into centros values ('01000000000102', 'RECURSOS HUMANOS')");
    sql("insert into centros values ('01000000000103', 'CONTABILIDAD')");
    sql("insert into centros values ('02000000000201', 'PRODUCCIÓN')");
    sql("insert into centros values ('02000000000202', 'ALMACÉN')");
    sql("insert into centros values ('03000000000301', 'VENTAS')");

    // antiguedad counts days before today. With 3650 the hire date falls about ten years back,
    // with 30 about a month.
    struct Empleado {
        int empresa, empleado;
        const char* nombre;
        const char* centro;
        int tiponom, antiguedad;
    };
    constexpr Empleado empleados[] = {
        {1, 101, "GARCÍA LÓPEZ MARÍA ELENA", "01000000000101", 4, 3650},
        {1, 102, "HERNÁNDEZ RUIZ JOSÉ LUIS", "01000000000102", 2, 2100},
        {1, 103, "MARTÍNEZ PEÑA ANA SOFÍA", "01000000000103", 2, 900},
        {1, 104, "LÓPEZ SÁNCHEZ JUAN CARLOS", "02000000000201", 1, 400},
        {2, 201, "RAMÍREZ TORRES LUCÍA", "02000000000202", 1, 1500},
        {2, 202, "FLORES DÍAZ ROBERTO", "03000000000301", 3, 60},
        {3, 301, "NÚÑEZ ORTIZ CARMEN", "03000000000301", 3, 30},
    };
    // Each row holds company, employee number, name, cost centre, payroll kind and a hire date
    // computed in the database from getdate().
    for (const Empleado& e : empleados) {
        sql("insert into empleados values (" + std::to_string(e.empresa) + ", " +
            std::to_string(e.empleado) + ", " + Texto(e.nombre) + ", " + Texto(e.centro) + ", " +
            std::to_string(e.tiponom) + ", getdate() - " + std::to_string(e.antiguedad) + ")");
    }
}

void Cuentas(Carga& sql) {
    // Passwords last 90 days, have at least 6 characters with 1 digit, may not repeat the
    // last 3, and the login warns 5 days before they expire.
    sql("insert into ctrl_usuarios values (90, 6, 3, 1, 5)");

    // Profile 6 must be the users administrator: the five before it are the payroll ones.
    struct Perfil {
        const char* descripcion;
        const char* sistema;
        const char* empresas;
        const char* nominas;
        const char* actualizar;
        const char* sueldo;
    };
    // Profiles are inserted without a number, in this order; the grants below address them by
    // position, 1 to 6.
    constexpr Perfil perfiles[] = {
        {"CAPTURISTA DE NÓMINA", "NOM", "{1}", "{1,2}", "S", "N"},
        {"SUPERVISOR DE NÓMINA", "NOM", "{1,2}", "{1,2,3}", "S", "S"},
        {"CONSULTA DE NÓMINA", "NOM", "{1,2,3}", "{1,2,3,4}", "N", "N"},
        {"JEFE DE PERSONAL", "PER", "{1,2,3}", "{}", "S", "S"},
        {"AUDITOR DE USUARIOS", "US", "{}", "{}", "N", "N"},
        {"ADMINISTRADOR DE USUARIOS", "US", "{}", "{}", "S", "S"},
    };
    for (const Perfil& p : perfiles) {
        sql("insert into perfiles values (" + Texto(p.descripcion) + ", " + Texto(p.sistema) +
            ", " + Texto(p.empresas) + ", " + Texto(p.nominas) + ", " + Texto(p.actualizar) + ", " +
            Texto(p.sueldo) + ")");
    }
    auto concede = [&sql](const char* funcion, const char* opcion, int perfil) {
        sql("insert into perfil_funcion values (" + Texto(funcion) + ", " + Texto(opcion) + ", " +
            std::to_string(perfil) + ")");
    };
    // Profile 6 gets all 14 US options, and profile 5 gets only the report option.
    for (const Opcion& o : kOpcionesUS) {
        concede(o.funcion, o.opcion, 6);
    }
    concede("R", "R1", 5);
    // Profile 2 gets all 9 payroll options. Profile 1 gets only those of functions A and R, that
    // is A1, A2, R1 and R2.
    for (const Opcion& o : kOpcionesNomina) {
        concede(o.funcion, o.opcion, 2);
        if (o.funcion[0] == 'A' || o.funcion[0] == 'R') {
            concede(o.funcion, o.opcion, 1);
        }
    }
    // Profile 3 gets only R1 of payroll, and profile 4 gets the single kardex option.
    concede("R", "R1", 3);
    concede("K", "K1", 4);
    // Profile 1 is limited to two cost centres; no other profile gets rows here.
    for (const char* centro : {"01000000000102", "01000000000103"}) {
        sql("insert into perfil_centro values (" + Texto(centro) + ", 1)");
    }

    struct Usuario {
        const char* usuario;
        const char* nombre;
        const char* clave;
        int perfil;
    };
    // The administrator gets profile 6 and the capturista gets profile 1.
    const Usuario usuarios[] = {
        {DemoEmpresa::kUsuario, "ADMINISTRADOR DEL SISTEMA", DemoEmpresa::kClave, 6},
        {"capturista", "LÓPEZ SÁNCHEZ JUAN CARLOS", "nomina1", 1},
    };
    for (const Usuario& u : usuarios) {
        // The password is encoded once, so the same value goes to the account and to its password
        // history. Its expiry is set 90 days ahead, matching the policy row.
        const std::string clave = Codifica(u.clave);
        sql("insert into usuarios values (" + Texto(u.usuario) + ", " + Texto(u.nombre) + ", " +
            Texto(clave) + ", getdate() + 90)");
        sql("insert into hpwd values (" + Texto(u.usuario) + ", getdate(), " + Texto(clave) + ")");
        sql("insert into perfil_usuarios values (" + std::to_string(u.perfil) + ", " +
            Texto(u.usuario) + ")");
    }
}

} // namespace

std::vector<std::string> DemoEmpresa::Genera(const fs::path& carpeta) {
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    if (ec) {
        throw ErrorBD("Create",
                      "No se pudo crear la carpeta \"" + carpeta.string() + "\": " + ec.message());
    }
    // The path is made absolute, so both the connection and the report lines name the folder
    // whatever the working directory is.
    const fs::path absoluta = fs::absolute(carpeta);
    std::vector<std::string> hecho;
    for (const char* base : {kBase, kArchivo}) {
        // A non-empty path means the file is already there, so a rerun never overwrites a filled
        // database.
        if (!EnlaceSqlite::Archivo(absoluta, base).empty()) {
            hecho.push_back("La base de datos \"" + std::string(base) +
                            "\" ya existe; se deja como está.");
            continue;
        }
        // The file is made with the whole schema before any connection opens, so the inserts find
        // their tables.
        EnlaceSqlite::Crea(absoluta, base, Esquema::Sqlite());
        try {
            Carga sql(absoluta, base);
            // Only kBase gets the catalogues and accounts; the other database gets the lines in
            // the else branch.
            if (std::string(base) == kBase) {
                Catalogos(sql);
                Cuentas(sql);
            } else {
                // An old year kept apart: no employees, so it is never offered as a company.
                sql("drop table empleados");
                sql("insert into empresas values (1, 'COMERCIALIZADORA DEL NORTE (HISTÓRICO)', "
                    "'Y1234567101')");
            }
        } catch (...) {
            // A half-filled demo would only confuse: let the next run make it again.
            fs::remove(EnlaceSqlite::Archivo(absoluta, base), ec);
            // sql was destroyed when the try block unwound, before the file is removed. A failed
            // removal is left in ec and not reported, so the exception rethrown is always the
            // original one.
            throw;
        }
        // One report line per database created, matching the one added for each database skipped.
        hecho.push_back("Base de datos \"" + std::string(base) + "\" creada en \"" +
                        absoluta.string() + "\".");
    }
    return hecho;
}

bool DemoEmpresa::EscribeConfig(const fs::path& ini, const std::string& servidor) {
    std::error_code ec;
    // An existing file is never touched. If the check itself fails, exists answers false and the
    // write is attempted.
    if (fs::exists(ini, ec)) {
        return false;
    }
    TIni archivo(ini.string());
    // The chain stops at the first SetEntry that fails and answers false. BD names the company
    // database, not "master", so the login opens it straight away.
    return archivo.SetEntry("CONFIG", "SERVER", servidor) &&
           archivo.SetEntry("CONFIG", "BD", kBase) && archivo.SetEntry("CONFIG", "ID", "") &&
           archivo.SetEntry("CONFIG", "PWD", "") && archivo.SetEntry("CONFIG", "AUTOWIN", ".T.");
}
