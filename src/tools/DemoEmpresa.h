#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The demo the program runs on out of the box: a folder served by the embedded engine with
// a company database (catalogues, employees, password policy, the users-administrator
// profile and its user) and a second database without employees, which is never offered
// as a company.
class DemoEmpresa {
public:
    static constexpr const char* kBase = "empresa_demo";
    static constexpr const char* kArchivo = "archivo";
    static constexpr const char* kUsuario = "Administrador";
    static constexpr const char* kClave = "admin123";

    // Creates `carpeta` and the databases missing in it; an existing database is left as it
    // is. Returns what was done, one line per database. Throws ErrorBD on failure.
    static std::vector<std::string> Genera(const std::filesystem::path& carpeta);
    // Writes config.ini pointing at the demo (server `servidor` as it should stand there),
    // unless the file exists. True when it was written.
    static bool EscribeConfig(const std::filesystem::path& ini, const std::string& servidor);
};
