/*
 * Turns an engine's error text into a Spanish explanation by searching a fixed table. The text is
 * lowered once, and each case's signals are tried in table order. The first case with a signal
 * found anywhere in the text wins, and the engine's own words follow as detail.
 */
#include "data/RechazoBD.h"

#include "base/Cadena.h"

#include <array>

namespace {

// Each case has up to four signals. Unused slots are nullptr and are skipped, so a case may have
// fewer.
struct Caso {
    std::array<const char*, 4> senales; // pieces of the engine's text, in lower case
    const char* explicacion;
};

// SQL Server through FreeTDS or the Windows driver, and the embedded engine.
const Caso kCasos[] = {
    {{"unique constraint failed", "violation of primary key", "violation of unique key",
      "cannot insert duplicate key"},
     RechazoBD::kClaveRepetida},
    {{"would be truncated", nullptr, nullptr, nullptr},
     "El texto es más largo de lo que admite la base de datos."},
    {{"lock request time out", "deadlocked", nullptr, nullptr},
     "La base de datos está ocupada por otro programa; intente de nuevo en un momento."},
    {{"database is read-only", "read-only database", "readonly database", nullptr},
     "La base de datos es de sólo lectura: no admite cambios."},
    {{"permission was denied", "permission denied", nullptr, nullptr},
     "El usuario de SQL Server no tiene permiso para esta operación en la base de datos."},
    {{"login failed", nullptr, nullptr, nullptr},
     "El servidor rechazó el usuario o el password de SQL Server (ID y PWD de config.ini)."},
    {{"cannot open database", nullptr, nullptr, nullptr},
     "El servidor no tiene esa base de datos, o el usuario no tiene acceso a ella (BD de "
     "config.ini)."},
    {{"login timeout expired", "timeout expired", nullptr, nullptr},
     "El servidor no respondió a tiempo: revise el nombre del servidor, el puerto y la red."},
    {{"unable to connect", "is unavailable or does not exist", "unknown host",
      "server name not found"},
     "No se pudo llegar al servidor: revise el nombre del servidor (SERVER de config.ini), "
     "el puerto y que el servicio de SQL Server esté activo."},
    {{"communication link failure", "write to the server failed", "read from the server failed",
      nullptr},
     "Se perdió la conexión con la base de datos; vuelva a intentarlo."},
};

} // namespace

// Table order decides between cases. Example: "Login timeout expired" lowers to "login timeout
// expired". That contains neither "login failed" nor "cannot open database", so the timeout case,
// which comes later, is the one that matches.
std::string RechazoBD::Explica(const std::string& textoMotor) {
    // The signals are written in lower case, so lowering the engine's text once makes every
    // comparison ignore letter case.
    const std::string minusculas = Cadena::Minusculas(textoMotor);
    for (const Caso& caso : kCasos) {
        for (const char* senal : caso.senales) {
            if (senal != nullptr && minusculas.find(senal) != std::string::npos) {
                // CRLF separates the sentence from the detail. The detail keeps the engine's
                // original letter case, not the lowered copy.
                return std::string(caso.explicacion) + "\r\nDetalle: " + textoMotor;
            }
        }
    }
    // When no signal matches, the text comes back unchanged, with no "Detalle" prefix.
    return textoMotor;
}
