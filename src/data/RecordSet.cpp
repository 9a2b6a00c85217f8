/*
 * Reads a query's result forward over the connection's physical link. Open takes the link from the
 * connection and a cursor from the link, and MoveNext advances that cursor. Fields reads the
 * current row, and MoveFirst replays the stored statement once any move has happened. The record
 * set holds the link as long as its cursor lives, and Close releases both.
 */
#include "data/RecordSet.h"

#include "data/ErrorBD.h"
#include "data/PoolEnlaces.h"

void RecordSet::Open(const std::string& sql) {
    // Closing first means a failed Open never leaves the previous cursor standing.
    Close();
    if (!conexion_ || !conexion_->Abierta()) {
        throw ErrorBD("Open", "El record set no tiene una conexión abierta con la base de datos.");
    }
    enlace_ = conexion_->EnlaceFisico();
    try {
        cursor_ = enlace_->Consulta(sql);
    } catch (...) {
        // If the query failed because the link itself broke, the link is dropped from the pool so
        // the next request opens a fresh one. The exception is rethrown either way.
        if (!enlace_->Vigente()) {
            PoolEnlaces::Descarta(enlace_);
        }
        enlace_.reset();
        throw;
    }
    // The statement is stored only after it succeeds, so MoveFirst replays the last query that
    // actually ran.
    sql_ = sql;
    movido_ = false;
}

bool RecordSet::Eof() const {
    return !cursor_ || !cursor_->HayFila();
}

void RecordSet::MoveFirst() {
    if (!cursor_) {
        throw ErrorBD("MoveFirst", "El record set no está abierto.");
    }
    if (movido_) {
        // A copy is taken because Open receives its argument by reference and then assigns sql_.
        const std::string sql = sql_;
        Open(sql);
    }
}

void RecordSet::MoveNext() {
    if (Eof()) {
        throw ErrorBD("MoveNext", "No hay un registro actual.");
    }
    // The flag is set before advancing, so even a move onto Eof makes MoveFirst run the query
    // again.
    movido_ = true;
    cursor_->Siguiente();
}

Campo RecordSet::Fields(int n) const {
    if (Eof()) {
        throw ErrorBD("Fields", "No hay un registro actual.");
    }
    if (n < 0 || n >= cursor_->Columnas()) {
        throw ErrorBD("Fields", "No existe la columna " + std::to_string(n) + " en el resultado.");
    }
    const Cursor::Columna& c = cursor_->DeColumna(n);
    return Campo{cursor_->Dato(n), c.tipoAdo, c.nombre};
}

int RecordSet::FieldsCount() const {
    // Returns 0 on a closed record set, so FieldName and FieldType throw for every n then.
    return cursor_ ? cursor_->Columnas() : 0;
}

void RecordSet::Close() {
    cursor_.reset();
    enlace_.reset();
}

std::string RecordSet::FieldName(int n) const {
    if (n < 0 || n >= FieldsCount()) {
        throw ErrorBD("Fields", "No existe la columna " + std::to_string(n) + " en el resultado.");
    }
    return cursor_->DeColumna(n).nombre;
}

int RecordSet::FieldType(int n) const {
    if (n < 0 || n >= FieldsCount()) {
        throw ErrorBD("Fields", "No existe la columna " + std::to_string(n) + " en el resultado.");
    }
    return cursor_->DeColumna(n).tipoAdo;
}
