#pragma once

#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <string>

// What the embedded engine's sources share: how long a statement waits for a locked
// database, what a declared column type means, and a failure in the user's words. The SOCI
// header declares the SQLite API inside namespace sqlite_api; <sqlite3.h> itself must not be
// included.
class SqliteBase {
public:
    // How long a statement waits for a database that another program holds locked.
    static constexpr int kEsperaSegundos = 2;

    // How the values of a column are read.
    enum class Lectura { Texto, TextoFijo, Entero, Decimal, Logico, Fecha, Dinamico };
    struct Clase {
        Lectura lectura;
        int ado;
    };
    // From the declared type of a column, as SQL Server would describe it; `ancho` gets the
    // declared width (0 when none).
    static Clase Clasifica(const char* declarado, int& ancho);

    // The description of a failure, in the user's terms where the cause is the database itself.
    static std::string Mensaje(sqlite_api::sqlite3* db, int rc, const std::string& base);

    static std::string Mayusculas(std::string s);
};
