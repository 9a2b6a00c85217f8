#include "ConexionBD.h"

#include "ErrorBD.h"
#include "PoolEnlaces.h"

void ConexionBD::ConnectionString(const std::string& cadena) {
    cadena_ = cadena;
    parametros_ = ParametrosBD::DesdeCadena(cadena);
}

void ConexionBD::Open() {
    enlace_.reset();
    enlace_ = PoolEnlaces::Obtiene(parametros_);
}

void ConexionBD::Execute(const std::string& sql) {
    if (!enlace_) {
        throw ErrorBD("Execute", "No hay conexión abierta con la base de datos.");
    }
    try {
        enlace_->Ejecuta(sql);
    } catch (...) {
        if (!enlace_->Vigente()) {
            PoolEnlaces::Descarta(enlace_);
        }
        throw;
    }
}

void ConexionBD::Close() {
    enlace_.reset();
}
