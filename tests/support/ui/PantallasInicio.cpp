/*
 * Sets up screen tests over the demo company: the constructor generates its data under the
 * temporary folder, and Config and Entrada write and read config.ini. The two demo helpers point
 * CONFIG/BD at the demo database for one statement or query, then put the old value back.
 */
#include "PantallasInicio.h"

#include "data/RecordSet.h"
#include "data/clsConexion.h"

#include <filesystem>

namespace {

// Points config.ini at the demo company while it lives, then puts the database back.
class EnLaDemo {
public:
    // Reads the current BD entry first, empty when absent, so the destructor can restore it.
    EnLaDemo() : base_(TIni("config.ini").GetEntry("CONFIG", "BD", "")) {
        TIni("config.ini").SetEntry("CONFIG", "BD", DemoEmpresa::kBase);
    }
    ~EnLaDemo() { TIni("config.ini").SetEntry("CONFIG", "BD", base_); }
    EnLaDemo(const EnLaDemo&) = delete;
    EnLaDemo& operator=(const EnLaDemo&) = delete;

private:
    std::string base_;
};

} // namespace

PantallasInicio::PantallasInicio() {
    DemoEmpresa::Genera(carpeta.Ruta() / "datos");
}

void PantallasInicio::Config(const std::string& servidor, const std::string& base,
                             const std::string& autowin) {
    // Removed first so no entry from an earlier config.ini survives.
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
    // Declared before the connection, so it is destroyed after it: BD is restored only once the
    // connection is gone.
    EnLaDemo demo;
    clsConexion cnx;
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    ASSERT_NE(cnx.Conexion(), nullptr);
    ASSERT_TRUE(cnx.Ejecuta(sql)) << cnx.UltimoError();
}

// Each row holds the field values in column order; a query with no rows gives an empty vector.
std::vector<Fila> PantallasInicio::ConsultaEnDemo(const std::string& sql) {
    EnLaDemo demo;
    clsConexion cnx;
    RecordSet rs;
    rs.ActiveConnection(cnx.Conexion());
    rs.Open(sql);
    std::vector<Fila> filas;
    while (!rs.Eof()) {
        Fila fila;
        for (int i = 0; i < rs.FieldsCount(); ++i) {
            fila.push_back(rs.Fields(i).Value);
        }
        filas.push_back(std::move(fila));
        rs.MoveNext();
    }
    return filas;
}
