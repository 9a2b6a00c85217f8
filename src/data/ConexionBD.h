#pragma once

#include "data/Enlace.h"
#include "data/ParametrosBD.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A database connection with the operations the screens use (as ADO's Connection offers
// them): set the connection string, open, execute a statement, close. Connections to the
// same database share one physical link (PoolEnlaces); each object still behaves as a
// connection of its own.
class ConexionBD {
public:
    ConexionBD() = default;
    ConexionBD(const ConexionBD&) = delete;
    ConexionBD& operator=(const ConexionBD&) = delete;

    // An ADO ("Provider=SQLOLEDB;Server=...") or ODBC ("DRIVER=...") connection string,
    // kept as given; the parameters are read from it.
    void ConnectionString(const std::string& cadena);
    const std::string& ConnectionString() const { return cadena_; }
    // The parameters themselves, taken as they are (a value may hold ";").
    void Parametros(const ParametrosBD& p) { parametros_ = p; }
    const ParametrosBD& Parametros() const { return parametros_; }

    // Connects. Throws ErrorBD("Open", description) on any failure.
    void Open();
    // Runs one statement that returns no rows, committed at once. Throws ErrorBD("Execute",
    // description) on failure, and when the connection is not open.
    void Execute(const std::string& sql);
    // Runs statements that return no rows in as few requests as the engine allows; stops at
    // the first refusal and throws ErrorBD("Execute", its reason). Meant inside a
    // transaction, so that a refusal leaves nothing half done.
    void ExecuteLote(const std::vector<std::string>& sentencias);
    void Close();
    // A transaction on the physical link, through the engine's own interface. BeginTrans and
    // CommitTrans throw ErrorBD on failure; RollbackTrans never throws and always leaves the
    // link in autocommit mode.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans() noexcept;
    bool Abierta() const { return enlace_ != nullptr; }

    // The physical link, for the record sets opened on this connection; nullptr while closed.
    std::shared_ptr<Enlace> EnlaceFisico() const { return enlace_; }

private:
    // Runs `accion` on the open link; a link found broken is given up so the next Open makes
    // a new one.
    void EnElEnlace(const char* operacion, const std::function<void(Enlace&)>& accion);

    std::string cadena_;
    ParametrosBD parametros_;
    std::shared_ptr<Enlace> enlace_;
};
