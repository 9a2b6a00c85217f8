// Encoded passwords that hold the five codes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) are real data: Windows clients of the same database write them. Saved, read,
// decoded and used to log in, they come back exactly, on the embedded engine and on SQL
// Server (seen at the protocol level, through the scripted endpoint).
#include "BaseCuentas.h"
#include "ServidorTds.h"
#include "accounts/CodificaPwd.h"
#include "base/Cp1252.h"
#include "base/Utf16.h"

#include <cstdio>

namespace {

// The stored codes, one of each undefined one, and the password that encodes to them.
const std::string kCodigos = "\x81\x8D\x8F\x90\x9D"
                             "a1";
const std::string kGuardado = Cp1252::AUtf8(kCodigos);
const std::string kPlano = Cp1252::AUtf8(CodificaPwd::DesencriptaCodigos(kCodigos));

// A text as a JSON string literal, every character past ASCII escaped.
std::string Json(const std::string& texto) {
    std::string json = "\"";
    for (const char16_t c : Utf16::DesdeUtf8(texto)) {
        if (c < 0x80 && c != '"' && c != '\\') {
            json += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            json += escape;
        }
    }
    return json + "\"";
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const unsigned char b : bytes) {
        char par[3];
        std::snprintf(par, sizeof par, "%02X", b);
        hex += par;
    }
    return hex;
}

} // namespace

TEST(CincoBytes, LaContrasenaDePruebaLosProduceTodos) {
    // "xavier1" and "oyster" are passwords of this kind; the test one holds all five codes.
    std::string guardado;
    std::string error;
    ASSERT_TRUE(CodificaPwd::Encripta(kPlano, guardado, error)) << error;
    EXPECT_EQ(guardado, kGuardado);
    ASSERT_TRUE(CodificaPwd::Encripta("xavier1", guardado, error));
    EXPECT_EQ(guardado.substr(0, 2), "\u0081");
}

using CincoBytesEmbebido = BaseCuentas;

TEST_F(CincoBytesEmbebido, VuelvenTalComoSeGuardaron) {
    clsUsuario u;
    u.SetUsuario("ana");
    u.SetDescripcion("Ana");
    u.SetPwd(kPlano);
    ASSERT_TRUE(u.Insertar()) << u.UltimoError();
    EXPECT_EQ(Filas("select password from usuarios"),
              (std::vector<std::vector<std::string>>{{kGuardado}}));
    EXPECT_EQ(Filas("select password from hpwd"),
              (std::vector<std::vector<std::string>>{{kGuardado}}));
    auto rs = u.obtenUsuarios();
    ASSERT_TRUE(rs.has_value());
    EXPECT_EQ(u.DesencriptaPWD(rs->Fields(2).Value.Texto()), kPlano);
    EXPECT_TRUE(u.Login());
    EXPECT_TRUE(u.ValidaPwdActual(kPlano));
    Politica(90, 1, 3, 0, 5);
    EXPECT_TRUE(u.ValidaRotacionPWD()); // the reuse check finds it in the history
}

class CincoBytesSqlServer : public BaseCuentas {
protected:
    CincoBytesSqlServer()
        : servidor_(R"({"reglas": [
            {"contiene": "insert into usuarios values ('dup'",
             "error": {"numero": 2627, "clase": 14, "mensaje": "Violation of PRIMARY KEY constraint 'PK_usuarios'. Cannot insert duplicate key in object 'dbo.usuarios'."}},
            {"contiene": "where usuario='ana' and password=)" +
                    Json("'" + kGuardado + "'").substr(1, std::string::npos) + R"(,
             "columnas": [{"nombre": "usuario", "tipo": "varchar", "largo": 30}],
             "filas": [["ana"]]},
            {"contiene": "select password from usuarios",
             "columnas": [{"nombre": "password", "tipo": "varchar", "largo": 50}],
             "filas": [[{"hex": ")" +
                    Hex(kCodigos) + R"("}]]}
          ]})") {
        TIni ini("./config.ini");
        ini.SetEntry("CONFIG", "SERVER", "127.0.0.1," + std::to_string(servidor_.Puerto()));
        ini.SetEntry("CONFIG", "AUTOWIN", ".F.");
        ini.SetEntry("CONFIG", "ID", "app");
        ini.SetEntry("CONFIG", "PWD", "clave");
    }

    // Every batch the program sent.
    std::vector<std::string> Lotes() const {
        std::vector<std::string> lotes;
        for (const auto& e : servidor_.Registro()) {
            if (e.tipo == "lote") {
                lotes.push_back(e.campos.at(0));
            }
        }
        return lotes;
    }

    ServidorTds servidor_;
};

TEST_F(CincoBytesSqlServer, VuelvenTalComoSeGuardaron) {
    clsUsuario u;
    u.SetUsuario("ana");
    u.SetDescripcion("Ana");
    u.SetPwd(kPlano);
    ASSERT_TRUE(u.Insertar()) << u.UltimoError();
    // Saved: the statement carries the very codes.
    bool guardada = false;
    for (const std::string& lote : Lotes()) {
        guardada = guardada ||
                   lote.find("Insert into usuarios values ('ana','Ana','" + kGuardado + "',") == 0;
    }
    EXPECT_TRUE(guardada) << ::testing::PrintToString(Lotes());
    // Read back from the server's bytes, decoded, and used to log in.
    EXPECT_TRUE(u.ValidaPwdActual(kPlano));
    EXPECT_FALSE(u.ValidaPwdActual("otra"));
    EXPECT_TRUE(u.Login());

    // A refusal of the server reaches the screens in Spanish, the server's words as detail.
    clsUsuario dup;
    dup.SetUsuario("dup");
    dup.SetPwd("abc123");
    EXPECT_FALSE(dup.Insertar());
    EXPECT_EQ(dup.UltimoError().rfind("Ya existe un registro con esa clave.\r\nDetalle: ", 0), 0u)
        << dup.UltimoError();
    EXPECT_NE(dup.UltimoError().find("Violation of PRIMARY KEY constraint 'PK_usuarios'"),
              std::string::npos);
}
