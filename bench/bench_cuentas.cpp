// The account class on the demo company database: the median time of one permission question
// and of one login check, and how many physical database connections the nine questions of
// the profiles screen's start-up open in a row (each question makes a new connection object).
#include "Medicion.h"
#include "accounts/clsUsuario.h"
#include "data/PoolEnlaces.h"
#include "tools/DemoEmpresa.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

double MedianaMs(int veces, const std::function<void()>& accion) {
    std::vector<double> tiempos;
    tiempos.reserve(static_cast<std::size_t>(veces));
    for (int i = 0; i < veces; ++i) {
        tiempos.push_back(Mide(accion));
    }
    return Mediana(std::move(tiempos));
}

const char* const kOpciones[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7"};

// The profiles screen's start-up questions: A1 to A7, R1, C1. True when all were granted.
bool NuevePreguntas(clsUsuario& u) {
    bool todas = true;
    for (const char* opcion : kOpciones) {
        todas = u.TienePermiso("US", "A", opcion) && todas;
    }
    todas = u.TienePermiso("US", "R", "R1") && todas;
    todas = u.TienePermiso("US", "C", "C1") && todas;
    return todas;
}

} // namespace

int main() {
    const CarpetaDemo carpeta("cuentas");
    int resultado = 0;
    {
        // A screen starting with nothing open yet.
        PoolEnlaces::Vacia();
        const long antes = PoolEnlaces::Abiertos();
        clsUsuario pantalla;
        pantalla.SetUsuario(DemoEmpresa::kUsuario);
        const bool concedidas = NuevePreguntas(pantalla);
        const long fisicas = PoolEnlaces::Abiertos() - antes;

        clsUsuario u;
        u.SetUsuario(DemoEmpresa::kUsuario);
        u.SetPwd(DemoEmpresa::kClave);
        bool ok = u.Login() && concedidas;
        const double permiso = MedianaMs(500, [&] { ok = u.TienePermiso("US", "B", "B2") && ok; });
        const double login = MedianaMs(500, [&] { ok = u.Login() && ok; });

        std::printf("pregunta de permiso (TienePermiso), mediana: %.3f ms\n", permiso);
        std::printf("Login, mediana: %.3f ms\n", login);
        std::printf("conexiones fisicas abiertas por 9 preguntas seguidas: %ld (meta: <= 1)\n",
                    fisicas);
        if (!ok) {
            std::fprintf(stderr, "la base de demostración no concedió lo esperado\n");
            resultado = 1;
        }
    }
    return resultado;
}
