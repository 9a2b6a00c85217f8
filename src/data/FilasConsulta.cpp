/*
 * Runs a query through a RecordSet on the given connection and copies every row's field values, in
 * column order, into a list of rows.
 */
#include "data/FilasConsulta.h"

std::vector<Fila> FilasConsulta::De(const std::shared_ptr<ConexionBD>& conexion,
                                    const std::string& sql) {
    RecordSet rs;
    rs.ActiveConnection(conexion);
    rs.Open(sql);
    std::vector<Fila> filas = Resto(rs);
    rs.Close();
    return filas;
}

std::vector<Fila> FilasConsulta::Resto(RecordSet& rs) {
    std::vector<Fila> filas;
    // The column count is read once, before the walk, so every row gets exactly that many values.
    const int columnas = rs.FieldsCount();
    for (; !rs.Eof(); rs.MoveNext()) {
        Fila fila;
        fila.reserve(static_cast<std::size_t>(columnas));
        for (int i = 0; i < columnas; ++i) {
            fila.push_back(rs.Fields(i).Value);
        }
        filas.push_back(std::move(fila));
    }
    return filas;
}
