// The report viewer: the preview fills the client area, viewers are independent, pages and
// zoom move, printing and exporting go through the system dialogs, and a report that cannot
// be produced says why in place of the preview.
#include "PruebaReportes.h"
#include "data/RecordSet.h"
#include "data/clsConexion.h"
#include "reports/VistaPrevia.h"
#include "ui/DialogosSistemaQt.h"

#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// BitacoraMarzo passes these two dates as finicial and ffinal. Every row that MuchosMovimientos
// inserts is dated 2024-03-02, so each of those rows falls inside this range.
const Fecha kMarzo1{2024, 3, 1, 0, 0, 0};
const Fecha kMarzo15{2024, 3, 15, 0, 0, 0};

// Adds helpers for the viewer tests on top of PruebaReportes. Each test opens its viewers through
// PruebaReportes::Visor and reads their contents back with TextoDelVisor.
class Visor : public PruebaReportes {
protected:
    // Opens rptBitacoraFecha.rpt for one company, from 1 to 15 March 2024. The tests below call it
    // with 0, 7 and 12.
    TCrystalPreview* BitacoraMarzo(int empresa) {
        return PruebaReportes::Visor(
            "rptBitacoraFecha.rpt",
            {{"empresa", empresa}, {"finicial", kMarzo1}, {"ffinal", kMarzo15}});
    }

    // Enough rows of company 12 on 02/03/2024 to fill several pages.
    void MuchosMovimientos(int cuantos) {
        // Zero-pads the seconds and minutes from i: i = 75 gives seg "15" and min "01", so the row
        // is at 08:01:15. For the 120 and 150 rows used here, the times run from 08:00:00 to
        // 08:02:29 and never repeat.
        for (int i = 0; i < cuantos; ++i) {
            const std::string seg = (i % 60 < 10 ? "0" : "") + std::to_string(i % 60);
            const std::string min = (i / 60 < 10 ? "0" : "") + std::to_string(i / 60);
            // Only the time changes from row to row, so every row lands in the same day group,
            // 02/03/2024.
            Ejecuta("insert into bitacora values (12, '2024-03-02 08:" + min + ":" + seg +
                    "', '08:" + min + ":" + seg +
                    "', 'B', 0, 'B1', '', '', 'carla', '', '', 'US')");
        }
    }

    // Writes into the Reportes folder under the working directory, which is where the failing-file
    // message below says the viewer looks. The temporary stream is closed at the end of the
    // statement, before the viewer reads the file.
    static void EscribeReporte(const std::string& nombre, const std::string& texto) {
        std::ofstream("Reportes/" + nombre) << texto;
    }
};

// The preview must sit at 0,0 inside the client area at its exact size. The test then checks that
// it still fills the client after two resizes and after a raw size message.
TEST_F(Visor, LaVistaPreviaLlenaElAreaClienteYSigueSusCambios) {
    TCrystalPreview* visor = BitacoraMarzo(0);
    VistaPrevia& vista = *visor->hPreview;
    EXPECT_EQ(visor->cText(), "Velkor");
    EXPECT_EQ(vista.Widget()->parentWidget(), visor->Cliente());
    EXPECT_EQ(vista.nLeft(), 0);
    EXPECT_EQ(vista.nTop(), 0);
    EXPECT_EQ(vista.nWidth(), visor->nClientWidth());
    EXPECT_EQ(vista.nHeight(), visor->nClientHeight());

    // Holds the zoom after each resize. Because the page is fitted to the width, the 900-pixel
    // client must give a larger zoom than the 420-pixel one.
    std::vector<int> zooms;
    for (const auto& [ancho, alto] : {std::pair{900, 700}, std::pair{420, 310}}) {
        visor->nClientWidth(ancho);
        visor->nClientHeight(alto);
        // The sizes are only checked after Procesa has run, so the preview follows the client once
        // the resize has been handled.
        Procesa();
        EXPECT_EQ(vista.nWidth(), ancho);
        EXPECT_EQ(vista.nHeight(), alto);
        zooms.push_back(vista.Zoom());
    }
    // The page keeps fitting the width of the preview.
    EXPECT_GT(zooms[0], zooms[1]);
    // The size message packs the width in the low and the height in the high 16 bits.
    visor->WMSize(0, (300L << 16) | 500L);
    // With lParam = 300 << 16 | 500 = 19661300, the low word gives a width of 500 and the high
    // word a height of 300.
    EXPECT_EQ(vista.nWidth(), 500);
    EXPECT_EQ(vista.nHeight(), 300);
}

// The 120 added rows belong to company 12. The company-0 viewer runs to several pages, while
// company 7 fits on one.
TEST_F(Visor, DosVisoresSonIndependientes) {
    MuchosMovimientos(120);
    TCrystalPreview* todas = BitacoraMarzo(0);
    TCrystalPreview* siete = BitacoraMarzo(7);
    ASSERT_EQ(Visores().size(), 2u);
    // Each viewer owns its own oCRApp object, so moving or zooming one viewer leaves the other on
    // page 1 at its own zoom.
    EXPECT_NE(todas->oCRApp.get(), siete->oCRApp.get());
    EXPECT_GT(todas->hPreview->Paginas(), 1);
    EXPECT_EQ(siete->hPreview->Paginas(), 1);

    todas->hPreview->Ultima();
    todas->hPreview->Zoom(150);
    EXPECT_EQ(siete->hPreview->Pagina(), 1);
    EXPECT_NE(siete->hPreview->Zoom(), 150);

    // Closing a viewer and running Procesa removes it from Visores and leaves the other one
    // working. The times checked below come from the fixture's data, not from MuchosMovimientos,
    // whose rows all fall between 08:00 and 08:02.
    todas->Close();
    Procesa();
    ASSERT_EQ(Visores(), std::vector<TCrystalPreview*>{siete});
    const std::string texto = TextoDelVisor(siete);
    EXPECT_NE(texto.find("10:00:02"), std::string::npos);
    EXPECT_EQ(texto.find("09:00:01"), std::string::npos);
}

// 150 rows for company 12 give at least three pages. That is enough to check moves inside the
// report, moves past either end and the pieces repeated on every page.
TEST_F(Visor, PaginasEncabezadosYGruposQueContinuan) {
    MuchosMovimientos(150);
    TCrystalPreview* visor = BitacoraMarzo(12);
    VistaPrevia& vista = *visor->hPreview;
    const int paginas = vista.Paginas();
    ASSERT_GE(paginas, 3);
    EXPECT_EQ(vista.Pagina(), 1);
    vista.Siguiente();
    EXPECT_EQ(vista.Pagina(), 2);
    // Siguiente on the last page stays on the last page, and Anterior on the first page stays on
    // the first.
    vista.Ultima();
    vista.Siguiente();
    EXPECT_EQ(vista.Pagina(), paginas);
    vista.Primera();
    vista.Anterior();
    EXPECT_EQ(vista.Pagina(), 1);
    vista.IrA(2);
    EXPECT_EQ(vista.Pagina(), 2);

    // Acerca moves 150 to 200, and two Aleja calls bring 200 down to 125. With a fixed step of 50
    // those two calls would land on 100, so the zoom does not move by a fixed amount.
    vista.Zoom(150);
    EXPECT_EQ(vista.Zoom(), 150);
    vista.Acerca();
    EXPECT_EQ(vista.Zoom(), 200);
    vista.Aleja();
    vista.Aleja();
    EXPECT_EQ(vista.Zoom(), 125);
    vista.PaginaCompleta();
    const int completa = vista.Zoom();
    vista.AjustaAlAncho();
    EXPECT_GT(vista.Zoom(), completa); // a landscape page is wider than it is tall

    // Each page of the text ends with a form feed. Text after the last '\f' is dropped, so the
    // count must match Paginas exactly.
    const std::string texto = TextoDelVisor(visor);
    std::vector<std::string> hojas;
    for (std::size_t desde = 0, ff; (ff = texto.find('\f', desde)) != std::string::npos;
         desde = ff + 1) {
        hojas.push_back(texto.substr(desde, ff - desde));
    }
    ASSERT_EQ(hojas.size(), static_cast<std::size_t>(paginas));
    // Every page must repeat the "Página i de N" foot, the column heading and the company name.
    for (std::size_t i = 0; i < hojas.size(); ++i) {
        const std::string pie =
            "Página " + std::to_string(i + 1) + " de " + std::to_string(paginas);
        EXPECT_NE(hojas[i].find(pie), std::string::npos) << hojas[i];
        EXPECT_NE(hojas[i].find("Descripción de la opción"), std::string::npos) << hojas[i];
        EXPECT_NE(hojas[i].find("DOCE INDUSTRIAL"), std::string::npos);
    }
    // Page 2 starts in the middle of the day's group, so it repeats the heading marked
    // "(continúa)". The group's foot, counting all 150 rows, falls on the last page.
    EXPECT_NE(hojas[1].find("Día 02/03/2024 (continúa)"), std::string::npos) << hojas[1];
    EXPECT_NE(hojas.back().find("Movimientos del día 02/03/2024: 150"), std::string::npos);
}

TEST_F(Visor, LasTeclasDePaginaFuncionanDondeEsteElFoco) {
    MuchosMovimientos(150);
    TCrystalPreview* visor = BitacoraMarzo(12);
    VistaPrevia& vista = *visor->hPreview;
    const int paginas = vista.Paginas();
    ASSERT_GE(paginas, 3);
    // The window is made active first, so that the spin box really holds the focus the key presses
    // are sent to.
    QWidget* ventana = visor->Widget()->window();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
    // The focus in the page-number box, which would step its number with the same keys.
    auto* numero = vista.Widget()->findChild<QSpinBox*>();
    ASSERT_NE(numero, nullptr);
    numero->setFocus();
    // These keys would change the spin box's value, yet here they move the preview instead:
    // PageDown and PageUp one page, Ctrl+End to the last page and Ctrl+Home to the first.
    QTest::keyClick(numero, Qt::Key_PageDown);
    EXPECT_EQ(vista.Pagina(), 2);
    QTest::keyClick(numero, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(vista.Pagina(), paginas);
    QTest::keyClick(numero, Qt::Key_PageUp);
    EXPECT_EQ(vista.Pagina(), paginas - 1);
    QTest::keyClick(numero, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(vista.Pagina(), 1);
}

// Imprime opens the printer dialog for this viewer every time, but prints only once
// dialogos.impresoraAceptada is true. The shared printer is pointed at a PDF file so the test can
// see whether anything was printed.
TEST_F(Visor, ImprimeSoloCuandoSeAceptaLaImpresora) {
    TCrystalPreview* visor = BitacoraMarzo(0);
    const fs::path salida = carpeta.Ruta() / "impreso.pdf";
    QPrinter& impresora = DialogosSistemaQt::Impresora();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QString::fromStdString(salida.string()));

    // The dialog is refused by default, so the first call records the dialog but writes no file.
    visor->hPreview->Imprime();
    ASSERT_EQ(dialogos.impresoras, std::vector<TForm*>{visor});
    EXPECT_FALSE(fs::exists(salida));

    dialogos.impresoraAceptada = true;
    visor->hPreview->Imprime();
    // Clears the output path right after printing, so the shared printer does not keep this test's
    // file for later uses.
    impresora.setOutputFileName({});
    ASSERT_TRUE(fs::exists(salida));
    // No rows were added, so the fixture's own data gives a total of 3 movimientos.
    EXPECT_NE(TextoPdf(salida).find("Total de movimientos: 3"), std::string::npos);
    EXPECT_TRUE(avisos.Mensajes().empty());
}

// An empty file name means the save dialog chose nothing. Nothing is written and no message
// appears.
TEST_F(Visor, ExportarSinArchivoNoHaceNadaYUnArchivoImposibleLoDice) {
    TCrystalPreview* visor = BitacoraMarzo(0);
    dialogos.archivoElegido = "";
    visor->hPreview->ExportaPdf();
    EXPECT_TRUE(avisos.Mensajes().empty());

    // A folder that does not exist makes the write fail. This gives exactly one Stop notice that
    // names the failure.
    dialogos.archivoElegido = (carpeta.Ruta() / "no-existe" / "x.pdf").string();
    visor->hPreview->ExportaPdf();
    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].tipo, Avisos::Tipo::Stop);
    EXPECT_NE(avisos.Mensajes()[0].texto.find("No se pudo escribir el archivo"), std::string::npos);

    // Without an extension the file gets ".pdf".
    dialogos.archivoElegido = (carpeta.Ruta() / "sin-extension").string();
    visor->hPreview->ExportaPdf();
    EXPECT_TRUE(fs::exists(carpeta.Ruta() / "sin-extension.pdf"));
}

// One failing case. nombre names the test instance; prepara changes the fixture (config, database
// or files) before the viewer opens; reporte and parametros are passed to PruebaReportes::Visor;
// mensaje must appear in the viewer.
struct Falla {
    const char* nombre;
    std::function<void(PruebaReportes&)> prepara;
    const char* reporte;
    std::vector<std::pair<std::string, Valor>> parametros;
    const char* mensaje;
};

class VisorQueFalla : public Visor, public testing::WithParamInterface<Falla> {};

// A report that cannot be produced leaves zero pages and a visible label named "aviso" with the
// reason. The preview still fills the client width, and no notice or error dialog appears.
TEST_P(VisorQueFalla, DiceElMotivoEnLugarDeLaVistaPrevia) {
    const Falla& f = GetParam();
    // prepara runs before the viewer is created, so a dropped table, a bad database name or a
    // broken file is in place when the report opens.
    f.prepara(*this);
    TCrystalPreview* visor = PruebaReportes::Visor(f.reporte, f.parametros);
    VistaPrevia& vista = *visor->hPreview;
    EXPECT_NE(vista.Mensaje().find(f.mensaje), std::string::npos) << vista.Mensaje();
    EXPECT_EQ(vista.Paginas(), 0);
    auto* aviso = vista.Widget()->findChild<QLabel*>(QStringLiteral("aviso"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_NE(aviso->text().toStdString().find(f.mensaje), std::string::npos);
    EXPECT_EQ(vista.nWidth(), visor->nClientWidth());
    // No message box: the viewer itself says it.
    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_TRUE(dialogos.errores.empty());
}

// The cases cover a missing file, an unknown parameter, a date parameter given text, a missing
// database, a query on a dropped table, and a malformed file. Each case name becomes the
// instance's name.
INSTANTIATE_TEST_SUITE_P(
    Casos, VisorQueFalla,
    testing::Values(
        Falla{"ArchivoQueNoExiste",
              [](PruebaReportes&) {},
              "rptNoExiste.rpt",
              {},
              "No se encontró el archivo de reporte \".\\Reportes\\rptNoExiste.rpt\""},
        Falla{"ParametroDesconocido",
              [](PruebaReportes&) {},
              "rptPermisos.rpt",
              {{"usuario", "0"}, {"empresa", 1}},
              "El reporte \"rptPermisos.rpt\" no tiene el parámetro \"empresa\"."},
        Falla{"FechaQueNoEsFecha",
              [](PruebaReportes&) {},
              "rptUsuarioExpiracion.rpt",
              {{"finicial", "mañana"}},
              "El parámetro \"finicial\" del reporte espera una fecha y recibió \"mañana\"."},
        Falla{"BaseQueNoExiste",
              [](PruebaReportes& p) { p.BaseEnConfig("no_existe"); },
              "rptPermisos.rpt",
              {},
              "No se pudo conectar con la base de datos \"no_existe\" del servidor \"datos\"."},
        Falla{"ConsultaQueFalla",
              [](PruebaReportes& p) { p.Ejecuta("drop table hpwd"); },
              "rptHistModPWD.rpt",
              {},
              "La base de datos no pudo ejecutar la consulta del reporte \"rptHistModPWD.rpt\"."},
        Falla{"ArchivoMalEscrito",
              [](PruebaReportes&) {
                  std::ofstream("Reportes/rptMal.rpt")
                      << "[reporte]\ntitulo = Malo\n[columnas]\nusuario | Usuario | ancho\n";
              },
              "rptMal.rpt",
              {},
              "El archivo de reporte \"rptMal.rpt\" tiene un error en la línea 4: el ancho"}),
    [](const testing::TestParamInfo<Falla>& i) { return i.param.nombre; });

TEST_F(Visor, UnArchivoCuyaConsultaEscribeNoCambiaNada) {
    EscribeReporte("rptBorra.rpt", "[reporte]\ntitulo = Borra\n[consulta]\ndelete from usuarios\n"
                                   "[columnas]\nusuario | Usuario | 10\n");
    TCrystalPreview* visor = PruebaReportes::Visor("rptBorra.rpt", {});
    EXPECT_NE(visor->hPreview->Mensaje().find("El archivo de reporte \"rptBorra.rpt\" tiene un "
                                              "error en la línea 4: la consulta debe ser una "
                                              "sola instrucción SELECT"),
              std::string::npos)
        << visor->hPreview->Mensaje();
    EXPECT_EQ(visor->hPreview->Paginas(), 0);
    // Every account is still there.
    clsConexion cnx;
    RecordSet rs;
    rs.ActiveConnection(cnx.Conexion());
    rs.Open("select count(*) from usuarios");
    EXPECT_EQ(rs.Fields(0).Value.Entero(), 3);
}

// Builds the viewer step by step instead of through PruebaReportes::Visor, so the sub-report can
// be opened before the parameter is set and before the viewer is shown.
TEST_F(Visor, SubreportesVanDespuesDelReporteEnSusPropiasPaginas) {
    EscribeReporte("rptConSub.rpt", R"(
[reporte]
titulo = Usuarios y sistemas
[parametros]
usuario = texto | Usuario
[consulta]
select usuario, descripcion from usuarios where @usuario = '0' or usuario = @usuario
[columnas]
usuario | Usuario | 10
descripcion | Nombre | 30

[subreporte sistemas]
titulo = Sistemas registrados
[consulta]
select sistema, nombre from sistema order by sistema
[columnas]
sistema | Sistema | 10
nombre | Nombre | 30
[total]
texto = Sistemas: {cuenta}
)");
    auto* visor = TForm::New<TCrystalPreview>(Application);
    visor->cReport(".\\Reportes\\rptConSub.rpt");
    visor->Crea();
    // "SISTEMAS" finds the sub-report declared as "sistemas". Once it is open, oDb points at it
    // and nTables is 1.
    visor->AbreSubreporte("SISTEMAS");
    ASSERT_NE(visor->oSubReporte, nullptr);
    EXPECT_EQ(visor->oDb, visor->oSubReporte);
    EXPECT_EQ(visor->nTables, 1);
    // The parameter is set after the sub-report is open, yet it still filters the main query:
    // CARLA RUIZ appears and ANA PÉREZ does not.
    visor->Parametro("usuario", "carla");
    visor->WMSize(1000, 800);
    visor->Show(1);
    ASSERT_EQ(visor->hPreview->Mensaje(), "");
    // Two pages: the main report before the first form feed and the sub-report after it, with its
    // own total of 3 sistemas.
    EXPECT_EQ(visor->hPreview->Paginas(), 2);
    const std::string texto = TextoDelVisor(visor);
    const auto sub = texto.find("Sistemas registrados");
    ASSERT_NE(sub, std::string::npos);
    EXPECT_LT(texto.find("CARLA RUIZ"), texto.find('\f'));
    EXPECT_GT(sub, texto.find('\f'));
    EXPECT_NE(texto.find("Sistemas: 3"), std::string::npos);
    EXPECT_EQ(texto.find("ANA PÉREZ"), std::string::npos);

    // An unknown sub-report name leaves an error on oCRReport that names both the report and the
    // sub-report.
    visor->AbreSubreporte("otro");
    EXPECT_EQ(visor->oCRReport->Error(),
              "El reporte \"rptConSub.rpt\" no tiene el subreporte \"otro\".");
}

} // namespace
