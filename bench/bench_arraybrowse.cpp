// Times the array grid on a large list: SetArray of 100,000 rows of 4 columns and one
// keystroke in the filter bar, each followed by the repaint it causes. Prints medians in
// milliseconds and the peak memory of the process.

#include "Medicion.h"
#include "ui/TArrayBrowse.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Row count of the grid; every timing below is for this size.
constexpr int kFilas = 100000;
constexpr int kRepeticiones = 15;

// Builds the same 100,000 rows on every run from a fixed-seed linear congruential generator, so
// timings are comparable from run to run.
std::vector<Fila> Datos() {
    static const char* const nombres[] = {"Ana",    "Benito", "Carla",  "Darío", "Eugenia",
                                          "Fabián", "Gloria", "Héctor", "Inés",  "Julián"};
    static const char* const apellidos[] = {"López",  "Núñez",  "Ramírez", "Ortega", "Peña",
                                            "Santos", "Ibáñez", "Vega",    "Cortés", "Muñoz"};
    std::vector<Fila> filas;
    filas.reserve(kFilas);
    unsigned semilla = 12345;
    const auto azar = [&semilla] {
        // The result is 15 bits (0..32767). The modulos below turn it into a name index, day 1–28,
        // month 1–12, year 2000–2029 and a number 0–99999.
        semilla = semilla * 1103515245U + 12345U;
        return (semilla >> 16) & 0x7fff;
    };
    for (int i = 0; i < kFilas; ++i) {
        char usuario[16];
        std::snprintf(usuario, sizeof usuario, "USR%06d", i);
        std::string nombre = std::string(nombres[azar() % 10]) + " " + apellidos[azar() % 10] +
                             " " + apellidos[azar() % 10];
        char fecha[16];
        std::snprintf(fecha, sizeof fecha, "%02u/%02u/20%02u", azar() % 28 + 1, azar() % 12 + 1,
                      azar() % 30);
        // One row per column in header order: user, name, number, date.
        filas.push_back({usuario, std::move(nombre), static_cast<int>(azar() % 100000), fecha});
    }
    return filas;
}

// Empties the box the way a person would: select all, then Backspace, so the grid reacts through
// the same key path as typing. processEvents keeps the repaint inside the measured time.
void Vacia(QLineEdit* caja) {
    caja->selectAll();
    QKeyEvent borra(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(caja, &borra);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    OffscreenPorOmision();
    QApplication app(argc, argv);

    // Columns are added to the grid before Create, which builds the view with them.
    TArrayBrowse arr(nullptr);
    for (const char* titulo : {"Usuario", "Nombre", "Número", "Expiración"}) {
        auto* col = new TArrayBrwColumn(&arr);
        col->cHeader(titulo);
        col->nWidth(160);
    }
    arr.nMarqueeStyle(TArrayBrowse::kMarcoFilaYCelda);
    arr.nHeaderHeight(36);
    arr.lFilterBar(true);
    arr.Create();
    arr.Vista()->resize(800, 600);
    arr.Vista()->show();
    // The first show and paint finish here, so they fall outside every measurement.
    QApplication::processEvents();

    const std::vector<Fila> datos = Datos();
    // Every keystroke in the loop goes to this one filter box.
    QLineEdit* caja = arr.CajaFiltro(2);

    std::vector<double> copiando, moviendo, primera, siguiente, vaciando;
    std::size_t quedan = 0;
    for (int i = 0; i < kRepeticiones; ++i) {
        // Passes the const rows, so datos stays whole for the later runs.
        copiando.push_back(MideConEventos([&] { arr.SetArray(datos); }));
        // The copy is made outside the measured lambda, so the moving case times only the handover
        // and the grid's own work.
        std::vector<Fila> copia = datos;
        moviendo.push_back(MideConEventos([&] { arr.SetArray(std::move(copia)); }));
        // The first keystroke after new data also folds the column's texts.
        primera.push_back(MideConEventos([&] { Teclea(caja, "ñ"); }));
        // Narrows "ñ" to "ñe": refiltering without the first keystroke's extra work.
        siguiente.push_back(MideConEventos([&] { Teclea(caja, "e"); }));
        // The data is fixed, so each run leaves the same count; the last run's count is the one
        // printed.
        quedan = arr.aArrayData().size();
        // Restores the full list, so the next run starts with an empty filter.
        vaciando.push_back(MideConEventos([&] { Vacia(caja); }));
    }

    std::printf("TArrayBrowse, %d rows x 4 columns, median of %d runs (ms):\n", kFilas,
                kRepeticiones);
    std::printf("  SetArray, rows copied in           %8.2f\n", Mediana(copiando));
    std::printf("  SetArray, rows moved in            %8.2f\n", Mediana(moviendo));
    std::printf("  filter keystroke, first after data %8.2f\n", Mediana(primera));
    std::printf("  filter keystroke, next one         %8.2f  (%zu rows left)\n", Mediana(siguiente),
                quedan);
    std::printf("  emptying the filter box            %8.2f\n", Mediana(vaciando));
    // Peak over the whole run, including the generated rows; -1 outside Linux.
    std::printf("Peak memory (VmHWM): %ld KiB\n", MemoriaPicoKb());
    return 0;
}
