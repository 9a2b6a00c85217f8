#pragma once

#include <stdexcept>
#include <string>

// A failure of the database component: the operation that failed ("Open", "Execute", ...)
// and a description for the user, as the connection message shows them on two lines.
class ErrorBD : public std::runtime_error {
public:
    ErrorBD(std::string operacion, std::string descripcion);

    const std::string& Operacion() const { return operacion_; }
    const std::string& Descripcion() const { return descripcion_; }

private:
    std::string operacion_;
    std::string descripcion_;
};
