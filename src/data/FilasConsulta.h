#pragma once

#include "base/Valor.h"
#include "data/ConexionBD.h"
#include "data/RecordSet.h"

#include <memory>
#include <string>
#include <vector>

// The rows of a query as a list, each value as its field gives it: the one walk over a record
// set that every reader would otherwise write again.
class FilasConsulta {
public:
    // Every row of `sql` on `conexion`. Throws ErrorBD as the record set does.
    static std::vector<Fila> De(const std::shared_ptr<ConexionBD>& conexion,
                                const std::string& sql);
    // The rows still ahead of an open record set, which is left at its end.
    static std::vector<Fila> Resto(RecordSet& rs);
};
