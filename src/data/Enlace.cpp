#include "data/Enlace.h"

#include "data/ErrorBD.h"

std::unique_ptr<Cursor> Enlace::ConsultaLectura(const std::string& sql,
                                                const std::vector<Valor>& parametros) {
    if (EnTransaccion()) {
        // Rolling back would take someone else's work with it.
        throw ErrorBD("Open", "La conexión está ocupada en otra operación; intente de nuevo.");
    }
    try {
        Comienza();
    } catch (const ErrorBD& e) {
        throw ErrorBD("Open", e.Descripcion());
    }
    try {
        auto cursor = Consulta(sql, parametros);
        Deshace();
        return cursor;
    } catch (...) {
        Deshace();
        throw;
    }
}
