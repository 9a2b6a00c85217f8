#include "PantallasInicio.h"

#include "DemoEmpresa.h"
#include "TIni.h"
#include "clsConexion.h"

#include <filesystem>

PantallasInicio::PantallasInicio() {
    DemoEmpresa::Genera(carpeta.Ruta() / "datos");
}

PantallasInicio::~PantallasInicio() {
    Application->CierraTodo();
}

void PantallasInicio::Config(const std::string& servidor, const std::string& base,
                             const std::string& autowin) {
    std::filesystem::remove("config.ini");
    TIni ini("config.ini");
    ini.SetEntry("CONFIG", "SERVER", servidor);
    ini.SetEntry("CONFIG", "BD", base);
    ini.SetEntry("CONFIG", "AUTOWIN", autowin);
}

std::string PantallasInicio::Entrada(const std::string& seccion, const std::string& clave) const {
    return TIni("config.ini").GetEntry(seccion, clave, "");
}

void PantallasInicio::EjecutaEnDemo(const std::string& sql) {
    const std::string base = Entrada("CONFIG", "BD");
    TIni("config.ini").SetEntry("CONFIG", "BD", DemoEmpresa::kBase);
    clsConexion cnx;
    ASSERT_NE(cnx.Conexion(), nullptr);
    ASSERT_TRUE(cnx.Ejecuta(sql)) << cnx.UltimoError();
    TIni("config.ini").SetEntry("CONFIG", "BD", base);
}
