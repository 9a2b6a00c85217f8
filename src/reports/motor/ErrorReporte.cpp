/*
 * Passes the message to std::runtime_error, whose what() returns it.
 */
#include "reports/motor/ErrorReporte.h"

ErrorReporte::ErrorReporte(const std::string& mensaje) : std::runtime_error(mensaje) {}
