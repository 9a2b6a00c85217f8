// The audit report by date over 100,000 audit rows on the embedded engine, driven as the
// filter dialog drives it: time from "Generar" to the first page on the screen, time to
// export the whole report to PDF from the viewer, and the peak memory of the process.
// Goals: under 2 s, under 15 s, under 400 MB.

#include "Medicion.h"
#include "data/TIni.h"
#include "data/clsConexion.h"
#include "reports/CrystalPreview.h"
#include "reports/VistaPrevia.h"
#include "ui/DialogosSistema.h"
#include "ui/TApplication.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kFilas = 100000;
constexpr int kPorInsert = 500;

// Answers the viewer's file dialog with the file the bench chose.
class Dialogos final : public DialogosSistema {
public:
    std::string archivo;
    bool ConfiguraImpresora(TForm*) override { return false; }
    std::string GuardaArchivo(TForm*, const std::string&, const std::string&,
                              const std::string&) override {
        return archivo;
    }
    void AcercaDe(TForm*, const std::string&, const std::string&) override {}
    bool AbreArchivo(const std::string&) override { return false; }
    ManejadorErrores::Respuesta ErrorEnEjecucion(const std::string& texto, bool) override {
        std::fprintf(stderr, "%s\n", texto.c_str());
        return ManejadorErrores::Respuesta::Salir;
    }
};

// 100,000 audit rows over 200 days of 2024 in the three demo companies, with the functions
// and options of the demo catalogues.
void Siembra() {
    static const char* const acciones[][3] = {
        {"US", "B", "B1"},  {"US", "B", "B2"},  {"US", "A", "A2"},  {"US", "R", "R1"},
        {"NOM", "N", "N1"}, {"NOM", "E", "E2"}, {"NOM", "A", "A1"}, {"PER", "K", "K1"}};
    static const char* const usuarios[] = {"Administrador", "capturista", "supervisor", "auditor",
                                           "nominas01"};
    clsConexion cnx;
    if (!cnx.Conexion()) {
        std::exit(1);
    }
    cnx.Ejecuta("begin transaction");
    std::string sql;
    for (int i = 0; i < kFilas; ++i) {
        const int dia = i * 200 / kFilas;
        const int segundos = (i * 7919) % 86400;
        char fila[256];
        const auto& a = acciones[i % 8];
        std::snprintf(fila, sizeof fila,
                      "(%d, date('2024-01-01', '+%d day') || ' %02d:%02d:%02d', '%02d:%02d:%02d', "
                      "'%s', 0, '%s', '', '', '%s', '', '', '%s')",
                      i % 3 + 1, dia, segundos / 3600, segundos / 60 % 60, segundos % 60,
                      segundos / 3600, segundos / 60 % 60, segundos % 60, a[1], a[2],
                      usuarios[i % 5], a[0]);
        sql += sql.empty() ? "insert into bitacora values " : ", ";
        sql += fila;
        if ((i + 1) % kPorInsert == 0) {
            if (!cnx.Ejecuta(sql)) {
                std::fprintf(stderr, "%s\n", cnx.UltimoError().c_str());
                std::exit(1);
            }
            sql.clear();
        }
    }
    cnx.Ejecuta("commit");
}

} // namespace

int main() {
    OffscreenPorOmision();
    TApplication& aplicacion = TApplication::Instancia();
    aplicacion.cTitle("Rizeveriroredo");
    Dialogos dialogos;
    DialogosSistema::Instala(&dialogos);

    const CarpetaDemo carpeta("reportes");
    const fs::path fuentes = fs::path(__FILE__).parent_path().parent_path();
    fs::copy(fuentes / "dist" / "Reportes", carpeta.Ruta() / "Reportes");

    auto inicio = std::chrono::steady_clock::now();
    Siembra();
    const double siembra = Ms(inicio);

    // "Generar" of the audit report by date, all companies, the whole year.
    inicio = std::chrono::steady_clock::now();
    auto* visor = TForm::New<TCrystalPreview>(Application);
    visor->cReport(".\\Reportes\\rptBitacoraFecha.rpt");
    visor->Crea();
    visor->Parametro("empresa", 0);
    visor->Parametro("finicial", Fecha{2024, 1, 1, 0, 0, 0});
    visor->Parametro("ffinal", Fecha{2024, 12, 31, 0, 0, 0});
    visor->WMSize(1000, 800);
    visor->Show(1);
    QApplication::processEvents();
    // The first page drawn on the screen.
    const QPixmap pantalla = visor->hPreview->Widget()->grab();
    const double primeraPagina = Ms(inicio);
    if (!visor->hPreview->Mensaje().empty()) {
        std::fprintf(stderr, "%s\n", visor->hPreview->Mensaje().c_str());
        return 1;
    }

    dialogos.archivo = (carpeta.Ruta() / "bitacora.pdf").string();
    inicio = std::chrono::steady_clock::now();
    visor->hPreview->ExportaPdf();
    const double pdf = Ms(inicio);
    const auto bytes = fs::file_size(dialogos.archivo);

    std::printf("Reporte de bitácora por fecha, %d renglones (motor embebido)\n", kFilas);
    std::printf("  siembra de la bitácora:           %8.0f ms\n", siembra);
    std::printf("  Generar -> primera página:        %8.0f ms   (meta < 2000 ms)\n", primeraPagina);
    std::printf("  exportar el PDF completo:         %8.0f ms   (meta < 15000 ms)\n", pdf);
    std::printf("  páginas: %d, PDF de %.1f MB\n", visor->hPreview->Paginas(),
                static_cast<double>(bytes) / (1024.0 * 1024.0));
    std::printf("  memoria pico del proceso:         %8.1f MB   (meta < 400 MB)\n",
                static_cast<double>(MemoriaPicoKb()) / 1024.0);
    aplicacion.CierraTodo();
    return pantalla.isNull() ? 1 : 0;
}
