#pragma once

#include "data/Campo.h"
#include "data/ConexionBD.h"
#include "data/Cursor.h"

#include <memory>
#include <string>

// The result of a query, walked forward row by row (as ADO's Recordset with its default
// cursor): give it a connection, open it with a SELECT statement, read the fields of the
// current row by position from 0, move to the next row until Eof().
class RecordSet {
public:
    RecordSet() = default;
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;
    RecordSet(RecordSet&&) = default;
    RecordSet& operator=(RecordSet&&) = default;

    // The connection the next Open runs on; with nullptr (a connection object that failed
    // to connect) or a closed connection, Open fails.
    void ActiveConnection(std::shared_ptr<ConexionBD> conexion) { conexion_ = std::move(conexion); }
    const std::shared_ptr<ConexionBD>& ActiveConnection() const { return conexion_; }

    // Runs the query and stands on its first row. Throws ErrorBD("Open", description).
    void Open(const std::string& sql);
    // True when there is no current row: at once after opening an empty result, after the
    // last row, and while the record set is not open. (ADO calls it EOF, a name that C++
    // reserves for a macro.)
    bool Eof() const;
    // To the first row: nothing to do before any move; after moves, the query runs again.
    void MoveFirst();
    void MoveNext();
    // Field `n` of the current row, from 0. Throws ErrorBD("Fields", ...) without a
    // current row or past the last column.
    Campo Fields(int n) const;
    int FieldsCount() const;
    // Name and ADO type code of column `n`, also without a current row.
    std::string FieldName(int n) const;
    int FieldType(int n) const;
    void Close();
    bool Abierto() const { return cursor_ != nullptr; }

private:
    std::shared_ptr<ConexionBD> conexion_;
    std::shared_ptr<Enlace> enlace_;
    std::unique_ptr<Cursor> cursor_;
    std::string sql_;
    bool movido_ = false;
};
