// The users screen with 10,000 accounts on the embedded engine: its start-up (built, loaded,
// gated and painted) beside a bare fetch of the same rows, one keystroke in the filter bar of
// its list, and the physical database connections the start-up opens.
#include "DatosGrandes.h"
#include "Medicion.h"
#include "data/PoolEnlaces.h"
#include "data/RecordSet.h"
#include "data/TIni.h"
#include "data/TransaccionBD.h"
#include "data/clsConexion.h"
#include "screens/frmUsuarios.h"
#include "tools/DemoEmpresa.h"
#include "ui/TApplication.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using DatosGrandes::kCuentas;
constexpr int kVeces = 15;

// The same rows as the screen's list, fetched and kept with nothing else around.
std::size_t FetchCrudo() {
    clsConexion cnx;
    RecordSet rs;
    rs.ActiveConnection(cnx.Conexion());
    rs.Open(" Select * from usuarios ");
    std::vector<Fila> filas;
    while (!rs.Eof()) {
        filas.push_back(
            {rs.Fields(0).Value, rs.Fields(1).Value, rs.Fields(2).Value, rs.Fields(3).Value});
        rs.MoveNext();
    }
    return filas.size();
}

} // namespace

int main(int argc, char** argv) {
    OffscreenPorOmision();
    QApplication app(argc, argv);
    Application->cTitle("Rizeveriroredo");

    const CarpetaDemo carpeta("usuarios");
    TIni("config.ini").SetEntry("VARIABLES", "Usuario", DemoEmpresa::kUsuario);

    int resultado = 0;
    if (!DatosGrandes::LlenaCuentas()) {
        std::fprintf(stderr, "no se pudieron crear las cuentas\n");
        resultado = 1;
    } else {
        // Physical connections of one start-up with nothing open before it.
        PoolEnlaces::Vacia();
        const long antes = PoolEnlaces::Abiertos();
        TUsuarios* primera = TForm::New<TUsuarios>(Application);
        primera->Show();
        const long fisicas = PoolEnlaces::Abiertos() - antes;
        const std::size_t mostradas = primera->arrEmpleados->aArrayData().size();
        Application->CierraTodo();

        std::vector<double> crudo, arranque, tecla;
        std::size_t filas = 0;
        std::size_t quedan = 0;
        for (int i = 0; i < kVeces; ++i) {
            crudo.push_back(MideConEventos([&] { filas = FetchCrudo(); }));
            TUsuarios* u = nullptr;
            arranque.push_back(MideConEventos([&] {
                u = TForm::New<TUsuarios>(Application);
                u->Show();
            }));
            QLineEdit* caja = u->arrEmpleados->CajaFiltro(2);
            tecla.push_back(MideConEventos([&] { Teclea(caja, "ñ"); }));
            quedan = u->arrEmpleados->aArrayData().size();
            Application->CierraTodo();
        }

        const double mCrudo = Mediana(crudo);
        const double mArranque = Mediana(arranque);
        std::printf("Pantalla de usuarios con %zu cuentas (%zu en la lista), mediana de %d (ms):\n",
                    filas, mostradas, kVeces);
        std::printf("  lectura cruda de las mismas filas      %8.1f\n", mCrudo);
        std::printf(
            "  arranque de la pantalla (TUsuarios)    %8.1f  (%.2fx; meta <= 3x y < 500 ms)\n",
            mArranque, mArranque / mCrudo);
        std::printf("  una tecla en el filtro de \"Nombre\"     %8.1f  (%zu filas quedan)\n",
                    Mediana(tecla), quedan);
        std::printf("  conexiones fisicas abiertas por el arranque: %ld\n", fisicas);
        if (mostradas != static_cast<std::size_t>(kCuentas)) {
            std::fprintf(stderr, "la lista no muestra todas las cuentas\n");
            resultado = 1;
        }
    }
    return resultado;
}
