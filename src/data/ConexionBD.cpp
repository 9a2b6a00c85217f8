/*
 * Each operation that needs the database goes through EnElEnlace. EnElEnlace refuses a closed
 * object and, when an operation fails on a link that is no longer usable, has PoolEnlaces give
 * that link up before the error goes on. Open asks the pool for a link built from the parameters,
 * and Close only lets go of this object's share of the link.
 */
#include "data/ConexionBD.h"

#include "data/ErrorBD.h"
#include "data/PoolEnlaces.h"

void ConexionBD::ConnectionString(const std::string& cadena) {
    cadena_ = cadena;
    parametros_ = ParametrosBD::DesdeCadena(cadena);
}

void ConexionBD::Open() {
    // This object's old link is let go first, so an Obtiene that throws leaves the object closed
    // rather than still holding the old link.
    enlace_.reset();
    enlace_ = PoolEnlaces::Obtiene(parametros_);
}

void ConexionBD::Execute(const std::string& sql) {
    EnElEnlace("Execute", [&](Enlace& e) { e.Ejecuta(sql); });
}

void ConexionBD::ExecuteLote(const std::vector<std::string>& sentencias) {
    EnElEnlace("Execute", [&](Enlace& e) { e.EjecutaLote(sentencias); });
}

void ConexionBD::BeginTrans() {
    EnElEnlace("BeginTrans", [](Enlace& e) { e.Comienza(); });
}

void ConexionBD::CommitTrans() {
    EnElEnlace("CommitTrans", [](Enlace& e) { e.Confirma(); });
}

void ConexionBD::RollbackTrans() noexcept {
    if (enlace_) {
        enlace_->Deshace();
        if (!enlace_->Vigente()) {
            PoolEnlaces::Descarta(enlace_);
        }
    }
}

void ConexionBD::EnElEnlace(const char* operacion, const std::function<void(Enlace&)>& accion) {
    if (!enlace_) {
        throw ErrorBD(operacion, "No hay conexión abierta con la base de datos.");
    }
    try {
        accion(*enlace_);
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
