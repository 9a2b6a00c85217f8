#pragma once

// A working folder with the embedded engine's databases, as the tests of the data layer
// use it: "datos" holds "empresa" (every table) and "archivo" (no empleados), and
// config.ini points at "empresa" with the integrated log-on.

#include "AvisosGrabados.h"
#include "CarpetaTemporal.h"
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

class BaseDePrueba : public ::testing::Test {
protected:
    BaseDePrueba() {
        namespace fs = std::filesystem;
        fs::create_directory("datos");
        EnlaceSqlite::Crea(fs::absolute("datos"), "empresa", Esquema::Sqlite());
        EnlaceSqlite::Crea(fs::absolute("datos"), "archivo",
                           std::string(Esquema::Sqlite()) + ";\ndrop table empleados;");
        Configura("datos", "empresa", ".T.");
    }
    ~BaseDePrueba() override { PoolEnlaces::Vacia(); }

    static void Configura(const std::string& servidor, const std::string& base,
                          const std::string& autowin) {
        TIni ini("./config.ini");
        ini.SetEntry("CONFIG", "SERVER", servidor);
        ini.SetEntry("CONFIG", "BD", base);
        ini.SetEntry("CONFIG", "AUTOWIN", autowin);
    }

    // Runs a statement on the test's connection and expects it to succeed.
    void Ejecuta(const std::string& sql) {
        ASSERT_NE(cnx_.Conexion(), nullptr);
        ASSERT_TRUE(cnx_.Ejecuta(sql)) << sql << ": " << cnx_.UltimoError();
    }

    RecordSet Abre(const std::string& sql) {
        RecordSet rs;
        rs.ActiveConnection(cnx_.Conexion());
        rs.Open(sql);
        return rs;
    }

    // Every row of a query, each value as the screens show it.
    std::vector<std::vector<std::string>> Filas(const std::string& sql) {
        std::vector<std::vector<std::string>> filas;
        RecordSet rs = Abre(sql);
        while (!rs.Eof()) {
            std::vector<std::string> fila;
            for (int i = 0; i < rs.FieldsCount(); ++i) {
                fila.push_back(rs.Fields(i).Value.Texto());
            }
            filas.push_back(fila);
            rs.MoveNext();
        }
        return filas;
    }

    CarpetaTemporal carpeta_;
    AvisosGrabados avisos_;
    clsConexion cnx_;
};
