// The profiles screen on the embedded engine with a large catalogue: 300 functions of 10
// options each in the NOMINA system, 200 companies and 2,000 cost centres. It measures the
// screen's start-up (built, loaded, gated and painted), "Marcar Todas" over every function
// and its clearing, and saving 2,000 marked centres, each beside the statements the screen
// sent for it. Goal: every action under 1 s.
#include "AvisosMudos.h"
#include "DatosGrandes.h"
#include "Medicion.h"
#include "base/Avisos.h"
#include "data/Enlace.h"
#include "data/PoolEnlaces.h"
#include "data/TIni.h"
#include "data/TransaccionBD.h"
#include "data/clsConexion.h"
#include "screens/frmPerfiles.h"
#include "tools/DemoEmpresa.h"
#include "ui/TApplication.h"

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using DatosGrandes::kCentros;
using DatosGrandes::kFunciones;
using DatosGrandes::kOpciones;
// Runs per action; the median is the 3rd of the 5 sorted times.
constexpr int kVeces = 5;

// Times from every run. The statement count is overwritten each run, so it is the last run's.
struct Medida {
    std::vector<double> ms;
    long sentencias = 0;
};

// Marks the goal on the median. Example: 999.9 ms passes, 1000.0 ms does not.
void Imprime(const char* que, const Medida& m) {
    const double mediana = Mediana(m.ms);
    std::printf("  %-44s %8.1f ms  %6ld sentencias  %s\n", que, mediana, m.sentencias,
                mediana < 1000 ? "(< 1 s)" : "(META NO CUMPLIDA: >= 1 s)");
}

} // namespace

int main(int argc, char** argv) {
    OffscreenPorOmision();
    QApplication app(argc, argv);
    // Title set before any form is built.
    Application->cTitle("Rizeveriroredo");
    AvisosMudos avisos;
    // Messages are counted instead of shown, so no dialog blocks the run. Questions get the
    // default answer, false. The previous handler is kept and put back at the end.
    Avisos* const anteriores = Avisos::Instala(&avisos);

    const CarpetaDemo carpeta("perfiles");
    // The screen starts as the demo user, the one the demo grants permissions to.
    TIni("config.ini").SetEntry("VARIABLES", "Usuario", DemoEmpresa::kUsuario);

    int resultado = 0;
    // If the catalogues cannot be filled, nothing is measured and the exit code is 1.
    if (!DatosGrandes::LlenaCatalogos()) {
        std::fprintf(stderr, "no se pudieron llenar los catálogos\n");
        resultado = 1;
    } else {
        Medida arranque, marcar, limpiar, centros;
        std::size_t funciones = 0;
        std::size_t empresas = 0;
        std::size_t centrosLista = 0;
        long otorgadas = 0;
        for (int i = 0; i < kVeces; ++i) {
            TPerfiles* p = nullptr;
            // Start-up covers building, Show and the events they leave, with the statements
            // counted across that span.
            const long alEmpezar = Enlace::Sentencias();
            arranque.ms.push_back(MideConEventos([&] {
                p = TForm::New<TPerfiles>(Application);
                p->Show();
            }));
            arranque.sentencias = Enlace::Sentencias() - alEmpezar;
            // Read after start-up so the check below can confirm the large catalogue really
            // loaded.
            funciones = p->oAFunciones->aArrayData().size();
            empresas = p->arrayEmpresas->aArrayData().size();
            centrosLista = p->oACentros->aArrayData().size();

            long antes = Enlace::Sentencias();
            marcar.ms.push_back(MideConEventos([&] {
                // The state is set and the click handler fired directly, the same pair a real
                // click produces.
                p->chkFunciones->lChecked(true);
                p->chkFunciones->OnClick.Dispara(p->chkFunciones);
            }));
            marcar.sentencias = Enlace::Sentencias() - antes;
            // Reset on every run. An option counts as granted when its first column shows the
            // screen's granted mark; zero means marking granted nothing.
            otorgadas = 0;
            for (const Fila& f : p->oAOpciones->aArrayData()) {
                otorgadas += f[0].Texto() == TPerfiles::kConcedido ? 1 : 0;
            }

            antes = Enlace::Sentencias();
            limpiar.ms.push_back(MideConEventos([&] {
                p->chkFunciones->lChecked(false);
                p->chkFunciones->OnClick.Dispara(p->chkFunciones);
            }));
            limpiar.sentencias = Enlace::Sentencias() - antes;

            // The centres are marked outside the timing; only the save is measured.
            p->chkCentros->lChecked(true);
            p->chkCentros->OnChange.Dispara(p->chkCentros);
            antes = Enlace::Sentencias();
            centros.ms.push_back(MideConEventos(
                [&] { p->btnGuardarCentros->OnClick.Dispara(p->btnGuardarCentros); }));
            centros.sentencias = Enlace::Sentencias() - antes;
            // Every form is closed and its events processed, so the next run builds a fresh
            // screen.
            Application->CierraTodo();
            QApplication::processEvents();
        }

        std::printf(
            "Pantalla de perfiles: %zu funciones de %d opciones, %zu empresas, %zu centros; "
            "mediana de %d (ms)\n",
            funciones, kOpciones, empresas, centrosLista, kVeces);
        Imprime("arranque (TPerfiles)", arranque);
        Imprime("\"Marcar Todas\" sobre las funciones", marcar);
        Imprime("\"Marcar Todas\" quitado", limpiar);
        Imprime("guardar 2000 centros marcados", centros);
        // Fails on any error message, on fewer functions than the 300 added (the demo may hold
        // more, hence <), on a centre count other than exactly 2000, or on no granted option.
        if (avisos.stop > 0 || funciones < static_cast<std::size_t>(kFunciones) ||
            centrosLista != static_cast<std::size_t>(kCentros) || otorgadas == 0) {
            std::fprintf(stderr, "la pantalla no mostró lo esperado\n");
            resultado = 1;
        }
    }
    // Puts back the message handler that was installed before.
    Avisos::Instala(anteriores);
    return resultado;
}
