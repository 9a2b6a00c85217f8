// The demo company database that a fresh working folder starts on.
#include "AvisosGrabados.h"
#include "CarpetaTemporal.h"
#include "accounts/CodificaPwd.h"
#include "data/PoolEnlaces.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/TIni.h"
#include "data/clsConexion.h"
#include "tools/DemoEmpresa.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Counts the rows a query returns by stepping through them; 0 when there are none.
int Cuenta(clsConexion& cnx, const std::string& sql) {
    RecordSet rs;
    rs.ActiveConnection(cnx.Conexion());
    rs.Open(sql);
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++n;
    }
    return n;
}

} // namespace

TEST(Demo, ListaParaEntrarComoAdministrador) {
    CarpetaTemporal carpeta;
    AvisosGrabados avisos;
    // On a fresh folder Genera returns two entries.
    ASSERT_EQ(DemoEmpresa::Genera("datos").size(), 2u);
    // Succeeds here because no config.ini exists yet; the test below shows it returns false when
    // one does.
    ASSERT_TRUE(DemoEmpresa::EscribeConfig("config.ini", "datos"));
    EXPECT_EQ(TIni("config.ini").GetEntry("CONFIG", "BD"), "empresa_demo");
    EXPECT_EQ(TIni("config.ini").GetEntry("CONFIG", "AUTOWIN"), ".T.");

    // Opens the database that config.ini now names, the demo company.
    clsConexion cnx;
    ASSERT_NE(cnx.Conexion(), nullptr);
    EXPECT_GT(Cuenta(cnx, "select nombre_empresa from empresas"), 1);

    std::string clave;
    std::string error;
    // Passwords are stored encoded, so the check compares with the encoded form of kClave.
    ASSERT_TRUE(CodificaPwd::Encripta(DemoEmpresa::kClave, clave, error));
    EXPECT_EQ(Cuenta(cnx, " Select usuario from usuarios  where usuario=" +
                              Sql::Texto(DemoEmpresa::kUsuario) +
                              " and password=" + Sql::Texto(clave)),
              1);
    EXPECT_EQ(Cuenta(cnx, " Select password from hpwd  where usuario='Administrador'"), 1);
    EXPECT_EQ(Cuenta(cnx, "select * from perfiles where idPerfil=6 and sistema='US' and "
                          "descripcion='ADMINISTRADOR DE USUARIOS'"),
              1);
    // Profile 6 grants every option of this system, and Administrador holds it.
    const std::pair<const char*, const char*> codigos[] = {
        {"B", "B1"}, {"B", "B2"}, {"B", "B3"}, {"B", "B4"}, {"P", "P1"}, {"A", "A1"}, {"A", "A2"},
        {"A", "A3"}, {"A", "A4"}, {"A", "A5"}, {"A", "A6"}, {"A", "A7"}, {"R", "R1"}, {"C", "C1"}};
    // Each pair is checked twice: as granted to Administrador through a profile of the US system,
    // and as an entry in opciones. A missing option or a missing grant fails on that pair.
    for (const auto& [funcion, opcion] : codigos) {
        const std::string sql =
            "select u.usuario, p.sistema, pu.idPerfil, p.descripcion,pf.funcion, pf.opcion from "
            "usuarios u, perfil_usuarios pu, perfiles p, perfil_funcion pf  where "
            "u.usuario=pu.usuario  and pf.idPerfil=pu.idPerfil  and pf.idPerfil=p.idPerfil  and "
            "p.sistema='US' and pf.opcion=" +
            Sql::Texto(opcion) + " and pf.Funcion=" + Sql::Texto(funcion) +
            " and u.usuario='Administrador'";
        // The pair is printed on failure to show which option is missing.
        EXPECT_EQ(Cuenta(cnx, sql), 1) << funcion << opcion;
        EXPECT_EQ(Cuenta(cnx, "select * from opciones where sistema='US' and funcion=" +
                                  Sql::Texto(funcion) + " and opcion=" + Sql::Texto(opcion)),
                  1);
    }
    EXPECT_EQ(Cuenta(cnx, "Select Nombre from sistema where nombre='NOMINA'"), 1);
    EXPECT_EQ(Cuenta(cnx, "select * from nominas where tiponom=0"), 1);
    EXPECT_EQ(Cuenta(cnx, "select * from centros where centro='              '"), 1);
    EXPECT_EQ(Cuenta(cnx, "select * from centros where centro='99999999999997'"), 1);
    EXPECT_EQ(Cuenta(cnx, " Select * from ctrl_usuarios "), 1);
    EXPECT_GT(Cuenta(cnx, "select * from empleados"), 0);
    // Only the company database holds empleados.
    EXPECT_EQ(Cuenta(cnx, "select name from [archivo].[dbo].[sysobjects] where name='empleados'"),
              0);
    // Generating and connecting raised no message.
    EXPECT_TRUE(avisos.Mensajes().empty());
    // Empties the pool at the end of the test, while the temporary folder still exists.
    PoolEnlaces::Vacia();
}

// Running the generator and the config writer a second time leaves what is already there.
TEST(Demo, NoSobrescribeNada) {
    CarpetaTemporal carpeta;
    // A config.ini that already exists, holding only SERVER.
    std::ofstream("config.ini") << "[CONFIG]\nSERVER=sql01\n";
    ASSERT_EQ(DemoEmpresa::Genera("datos").size(), 2u);
    // The size of the database file is taken now and compared after the second run, as the sign it
    // was not rewritten.
    const auto tamano = std::filesystem::file_size("datos/empresa_demo.db");
    EXPECT_FALSE(DemoEmpresa::EscribeConfig("config.ini", "datos"));
    EXPECT_EQ(TIni("config.ini").GetEntry("CONFIG", "SERVER"), "sql01");
    const auto segunda = DemoEmpresa::Genera("datos");
    // The second run's first entry contains "ya existe".
    EXPECT_NE(segunda[0].find("ya existe"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size("datos/empresa_demo.db"), tamano);
    PoolEnlaces::Vacia();
}
