#include "TIni.h"

#include "CarpetaTemporal.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

void Escribe(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
}

std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream contenido;
    contenido << f.rdbuf();
    return contenido.str();
}

struct CasoLectura {
    const char* nombre;
    std::string archivo;
    const char* seccion;
    const char* clave;
    std::string esperado;
};

} // namespace

TEST(TIni, LeeComoLasFuncionesDePerfilDeWindows) {
    const std::string ini = "[CONFIG]\nSERVER = srv01 \nBD=\"empresa\"\nID='sa'\nPWD=\"a'\n"
                            "; comentario=1\n[Variables]\nUsuario=  Ana Pérez  \n";
    const CasoLectura casos[] = {
        {"valor recortado", ini, "CONFIG", "SERVER", "srv01"},
        {"sin comillas dobles", ini, "CONFIG", "BD", "empresa"},
        {"sin comillas simples", ini, "CONFIG", "ID", "sa"},
        {"comillas distintas se quedan", ini, "CONFIG", "PWD", "\"a'"},
        {"seccion y clave sin mayusculas", ini, "variables", "USUARIO", "Ana Pérez"},
        {"clave de otra seccion", ini, "VARIABLES", "SERVER", "omision"},
        {"seccion que falta", ini, "OTRA", "SERVER", "omision"},
        {"clave que falta", ini, "CONFIG", "AUTOWIN", "omision"},
        {"comentario no es clave", ini, "CONFIG", "; comentario", "omision"},
        {"CRLF y BOM", "\xEF\xBB\xBF[CONFIG]\r\nSERVER=srv\r\nBD=x\r\n", "CONFIG", "SERVER", "srv"},
        {"Windows-1252 a UTF-8",
         "[VARIABLES]\r\nUsuario=Nu\xF1"
         "ez \x80\r\n",
         "VARIABLES", "Usuario", "Nuñez €"},
        {"primera seccion de ese nombre", "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n", "A", "k", "1"},
        {"valor vacio", "[A]\nk=\n", "A", "k", ""},
        {"hasta 32767 caracteres", "[A]\nk=" + std::string(40000, 'x') + "\n", "A", "k",
         std::string(32767, 'x')},
    };
    CarpetaTemporal carpeta;
    for (const CasoLectura& c : casos) {
        Escribe("config.ini", c.archivo);
        EXPECT_EQ(TIni(".\\config.ini").GetEntry(c.seccion, c.clave, "omision"), c.esperado)
            << c.nombre;
    }
    EXPECT_EQ(TIni("no-existe.ini").GetEntry("CONFIG", "BD", ""), "");
}

struct CasoEscritura {
    const char* nombre;
    std::string antes; // nullptr-like: empty with `existe` false means no file
    bool existe;
    const char* seccion;
    const char* clave;
    const char* valor;
    std::string despues;
};

TEST(TIni, EscribeSinTocarLasDemasLineas) {
    const std::string windows = "\xEF\xBB\xBF; ajustes\r\n[CONFIG]\r\nSERVER = viejo ; nota\r\n"
                                "BD=master\r\n\r\n[VARIABLES]\r\nUsuario=ana\r\n";
    const CasoEscritura casos[] = {
        {"archivo nuevo", "", false, "CONFIG", "BD", "empresa", "[CONFIG]\nBD=empresa\n"},
        {"reemplaza conservando CRLF, BOM, comentarios y la forma de la clave", windows, true,
         "config", "server", "nuevo",
         "\xEF\xBB\xBF; ajustes\r\n[CONFIG]\r\nSERVER=nuevo\r\nBD=master\r\n\r\n[VARIABLES]\r\n"
         "Usuario=ana\r\n"},
        {"clave nueva al final de su seccion", windows, true, "CONFIG", "AUTOWIN", ".T.",
         "\xEF\xBB\xBF; ajustes\r\n[CONFIG]\r\nSERVER = viejo ; nota\r\nBD=master\r\n"
         "AUTOWIN=.T.\r\n\r\n[VARIABLES]\r\nUsuario=ana\r\n"},
        {"seccion nueva al final", "[A]\nk=1", true, "B", "k", "2", "[A]\nk=1\n[B]\nk=2\n"},
        {"archivo en Windows-1252 sigue en Windows-1252",
         "[V]\r\nx=Pe\xF1"
         "a\r\n",
         true, "V", "Usuario", "Núñez",
         "[V]\r\nx=Pe\xF1"
         "a\r\nUsuario=N\xFA\xF1"
         "ez\r\n"},
    };
    for (const CasoEscritura& c : casos) {
        CarpetaTemporal carpeta;
        if (c.existe) {
            Escribe("config.ini", c.antes);
        }
        TIni ini("./config.ini");
        ASSERT_TRUE(ini.SetEntry(c.seccion, c.clave, c.valor)) << c.nombre;
        EXPECT_EQ(Lee("config.ini"), c.despues) << c.nombre;
        // Nothing is cached: a new accessor reads what was just written.
        EXPECT_EQ(TIni("./config.ini").GetEntry(c.seccion, c.clave, "?"), c.valor) << c.nombre;
    }
}
