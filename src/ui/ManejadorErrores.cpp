#include "ManejadorErrores.h"

#include <exception>
#include <iostream>

bool ManejadorErrores::Ejecuta(const std::function<void()>& accion) {
    try {
        accion();
        return true;
    } catch (const std::exception& e) {
        std::cerr << EscribeLog(e.what()) << '\n';
    } catch (...) {
        std::cerr << EscribeLog("Error desconocido") << '\n';
    }
    return false;
}

std::string ManejadorErrores::EscribeLog(const std::string& error) {
    return error;
}
