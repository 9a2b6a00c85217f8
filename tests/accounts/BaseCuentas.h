#pragma once

// A working folder with an empty company database on the embedded engine ("datos/empresa",
// every table, no rows) and config.ini pointing at it, for the account class's tests.

#include "AvisosGrabados.h"
#include "CarpetaTemporal.h"
#include "accounts/clsUsuario.h"
#include "data/EnlaceSqlite.h"
#include "data/Esquema.h"
#include "data/PoolEnlaces.h"
#include "data/RecordSet.h"
#include "data/TIni.h"
#include "data/clsConexion.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class BaseCuentas : public ::testing::Test {
protected:
    BaseCuentas() {
        namespace fs = std::filesystem;
        fs::create_directory("datos");
        EnlaceSqlite::Crea(fs::absolute("datos"), "empresa", Esquema::Sqlite());
        TIni ini("./config.ini");
        ini.SetEntry("CONFIG", "SERVER", "datos");
        ini.SetEntry("CONFIG", "BD", "empresa");
        ini.SetEntry("CONFIG", "AUTOWIN", ".T.");
    }
    ~BaseCuentas() override { PoolEnlaces::Vacia(); }

    void Ejecuta(const std::string& sql) {
        ASSERT_NE(cnx_.Conexion(), nullptr);
        ASSERT_TRUE(cnx_.Ejecuta(sql)) << sql << ": " << cnx_.UltimoError();
    }

    // Every row of a query, each value as the screens show it.
    std::vector<std::vector<std::string>> Filas(const std::string& sql) {
        std::vector<std::vector<std::string>> filas;
        RecordSet rs;
        rs.ActiveConnection(cnx_.Conexion());
        rs.Open(sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            std::vector<std::string> fila;
            for (int i = 0; i < rs.FieldsCount(); ++i) {
                fila.push_back(rs.Fields(i).Value.Texto());
            }
            filas.push_back(fila);
        }
        return filas;
    }

    std::size_t Cuenta(const std::string& sql) { return Filas(sql).size(); }

    // The policy row: validity, length, reuse depth, digits, warning days.
    void Politica(int vigencia, int longitud, int rotacion, int numeros, int aviso) {
        Ejecuta("insert into ctrl_usuarios values (" + std::to_string(vigencia) + ", " +
                std::to_string(longitud) + ", " + std::to_string(rotacion) + ", " +
                std::to_string(numeros) + ", " + std::to_string(aviso) + ")");
    }

    // An account object for `usuario` with password `pwd`, as a screen prepares it.
    static clsUsuario NuevoUsuario(const std::string& usuario, const std::string& pwd,
                                   const std::string& nombre = "") {
        clsUsuario u;
        u.SetUsuario(usuario);
        u.SetPwd(pwd);
        u.SetDescripcion(nombre);
        return u;
    }

    CarpetaTemporal carpeta_;
    AvisosGrabados avisos_;
    clsConexion cnx_;
};
