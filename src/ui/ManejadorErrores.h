#pragma once

#include <functional>
#include <string>

// The run-time error handler. Every event handler runs through Ejecuta: an exception that
// no operation caught is written to "Error.log" in the working folder, with the call stack
// and the environment, and the user chooses to quit, retry the handler or ignore it.
class ManejadorErrores {
public:
    // What the user answers in the error window.
    enum class Respuesta { Salir, Reintentar, Ignorar };

    // Runs `accion`; true when it ended without an error (possibly after retries).
    static bool Ejecuta(const std::function<void()>& accion);

    // Writes "Error.log" for an error with the given text and returns the text shown to the
    // user. Exposed for the tests and for errors caught outside event handlers.
    static std::string EscribeLog(const std::string& error);
};
