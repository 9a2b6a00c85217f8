/*
 * Keeps the two parts apart and joins them as "operation: description" for what().
 */
#include "data/ErrorBD.h"

ErrorBD::ErrorBD(std::string operacion, std::string descripcion)
    : std::runtime_error(operacion + ": " + descripcion), operacion_(std::move(operacion)),
      descripcion_(std::move(descripcion)) {}
