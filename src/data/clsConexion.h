#pragma once

#include "data/ConexionBD.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The program's connection object: builds a connection from the CONFIG settings of
// config.ini (SERVER, BD, ID, PWD, AUTOWIN), opens it on first use and runs statements.
// A failed attempt tells the user ("CONEXION NO REALIZADA.") and leaves the object
// unconnected, so that the next use tries again with the settings as they are then.
class clsConexion {
public:
    clsConexion() = default;

    // The open connection, connecting first when there is none; nullptr when that fails.
    std::shared_ptr<ConexionBD> Conexion() { return Valida(); }
    std::shared_ptr<ConexionBD> Valida();
    // Makes a new connection from the settings and opens it; false (after the message) on failure.
    bool Conectar();
    // Closes the connection; false if closing failed.
    bool Desconectar();
    // Runs one statement on the connection as it is (it does not connect by itself). True
    // when the database carried it out; otherwise false, with the reason in UltimoError().
    bool Ejecuta(const std::string& sql);
    // The same for several statements sent together (see ConexionBD::ExecuteLote).
    bool EjecutaLote(const std::vector<std::string>& sentencias);
    // A transaction on the connection as it is, through the engine's own interface: true
    // when begun / committed, otherwise false with the reason in UltimoError(). Deshace rolls
    // back and leaves the connection in autocommit mode, whatever happened before.
    bool Comienza();
    bool Confirma();
    void Deshace();
    // The database's description of the last failure of Ejecuta or Conectar.
    const std::string& UltimoError() const { return ultimoError_; }

    // The connection string as the settings give it: the SQL Server log-in form when
    // AUTOWIN, without surrounding blanks, is ".F." or ".f.", the integrated form otherwise.
    static std::string CadenaConexion(const std::string& servidor, const std::string& base,
                                      const std::string& id, const std::string& pwd,
                                      const std::string& autowin);
    // The same from config.ini in the working folder.
    static std::string CadenaConexion();
    // The connection settings of config.ini: SERVER, BD, ID, PWD, AUTOWIN, and the optional
    // CONTROLADOR (the ODBC driver's name; empty: the platform's usual one) and
    // CONFIAR_CERTIFICADO (".T.": trust a certificate of the server's own making).
    static ParametrosBD ParametrosDeConfig();
    // True when AUTOWIN asks for the SQL Server log-in (".F." or ".f.", blanks aside).
    static bool EsLoginSql(const std::string& autowin);

private:
    // Runs `accion` on the open connection; false, with the reason kept, when it fails.
    bool Intenta(const std::function<void(ConexionBD&)>& accion);

    std::shared_ptr<ConexionBD> oOdbc;
    std::string ultimoError_;
};
