#pragma once

#include "data/Cursor.h"
#include "data/Enlace.h"
#include "data/SqliteBase.h"

#include <memory>
#include <string>

// The rows of a query on the embedded engine, read straight from the SQLite statement as they
// come, each value as its column's declared type asks.
class CursorSqlite {
public:
    // Takes the prepared statement `st` (finalized with the cursor, or at once when the first
    // step fails) and stands on its first row; `dueno` keeps the connection open meanwhile.
    // Date-time values keep their time of day only `conHora`. Throws ErrorBD("Open", ...) with
    // the database's reason.
    static std::unique_ptr<Cursor> Abre(std::shared_ptr<Enlace> dueno, sqlite_api::sqlite3* db,
                                        sqlite_api::sqlite3_stmt* st, const std::string& base,
                                        bool conHora = false);
};
