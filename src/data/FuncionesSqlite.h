#pragma once

#include "data/SqliteBase.h"

// What each connection of the embedded engine adds to SQLite so that the program's SQL Server
// statements mean what they mean there: text compared as SQL Server's default collation does,
// getdate(), date plus days and len(), and text columns no longer than their declared width.
class FuncionesSqlite {
public:
    // The collation rz_ci and the functions, on a new connection.
    static void Registra(sqlite_api::sqlite3* db);
    // The declared widths of the main database's text columns, for this connection.
    static void ImponeAnchos(sqlite_api::sqlite3* db);
};
