/*
 * Shows one report of the report engine in a viewer window. Crea builds a private engine, opens
 * the file named by cReport_ and logs every table on with the config.ini settings. AbreSubreporte
 * repeats that log-on for a sub-report, and Parametro hands values to the open report. On its
 * first call Show runs the report and places the preview at the size WMSize last stored. Free
 * drops the engine objects before the form. oDb points at the report that Conecta is to log on, so
 * it must be set before Conecta runs.
 */
#include "reports/CrystalPreview.h"

#include "data/TIni.h"
#include "data/clsConexion.h"
#include "reports/motor/ErrorReporte.h"

TCrystalPreview::~TCrystalPreview() = default;

void TCrystalPreview::CreateForm() {
    TForm::CreateForm();
    cText("Velkor");
}

void TCrystalPreview::Crea() {
    Create();
    // Crea must follow the cReport call, because OpenReport reads cReport_; oDb then starts at the
    // main report.
    oCRApp = std::make_unique<clsMotorReportes>();
    oCRReport = oCRApp->OpenReport(cReport_);
    oDb = oCRReport.get();
    Conecta();
}

void TCrystalPreview::Conecta() {
    nTables = oDb->Tables();
    const TIni ini(TIni::kConfig);
    const std::string servidor = ini.GetEntry("CONFIG", "SERVER", "");
    const std::string base = ini.GetEntry("CONFIG", "BD", "");
    const std::string id = ini.GetEntry("CONFIG", "ID", "");
    const std::string pwd = ini.GetEntry("CONFIG", "PWD", "");
    // The same log-on kind as the program's own connection.
    const bool integrada = !clsConexion::EsLoginSql(ini.GetEntry("CONFIG", "AUTOWIN", ""));
    // Tables are numbered from 1; nTab is a member, so after the loop it holds nTables + 1.
    for (nTab = 1; nTab <= nTables; ++nTab) {
        oDb->SetLogOnInfo(nTab, servidor, base, id, pwd, integrada);
    }
}

void TCrystalPreview::AbreSubreporte(const std::string& nombre) {
    if (!oCRReport) {
        return;
    }
    oSubReporte = oCRReport->OpenSubreport(nombre);
    // oDb switches only when the sub-report opens; a failed open leaves the log-on target
    // unchanged.
    if (oSubReporte) {
        oDb = oSubReporte;
        Conecta();
    }
}

void TCrystalPreview::Parametro(const std::string& nombre, const Valor& valor) {
    if (oCRReport) {
        oCRReport->SetParameter(nombre, valor);
    }
}

void TCrystalPreview::ParametroMultiple(const std::string& nombre, const Valor& valor) {
    Parametro(nombre, valor);
}

std::unique_ptr<VistaPrevia> TCrystalPreview::Vista(clsReporte& reporte) {
    try {
        return std::make_unique<VistaPrevia>(this, reporte.Ejecuta());
    } catch (const ErrorReporte& e) {
        return std::make_unique<VistaPrevia>(this, e.what());
    } catch (const std::exception& e) {
        return std::make_unique<VistaPrevia>(this, e.what());
    }
}

void TCrystalPreview::Show(std::optional<int> nShowMode, std::optional<bool> lCentered) {
    if (lClosed()) {
        return;
    }
    // The report runs only on the first Show; later calls show the same preview again.
    if (!hPreview) {
        hPreview = oCRReport ? Vista(*oCRReport)
                             : std::make_unique<VistaPrevia>(
                                   this, "No se indicó qué reporte mostrar (falta llamar a Crea).");
        hPreview->Mueve(0, 0, ancho_, alto_);
    }
    TForm::Show(nShowMode, lCentered);
}

void TCrystalPreview::WMSize(long, long nLParam) {
    // Example: nLParam 0x03200258 gives width 600 (0x258) and height 800 (0x320).
    ancho_ = static_cast<int>(nLParam & 0xFFFF);
    alto_ = static_cast<int>((nLParam >> 16) & 0xFFFF);
    if (hPreview) {
        hPreview->Mueve(0, 0, ancho_, alto_);
    }
}

void TCrystalPreview::Free() {
    if (oCRReport) {
        // The raw pointers are cleared before the report they may point into is destroyed.
        oSubReporte = nullptr;
        oDb = nullptr;
        oCRReport.reset();
        oCRApp.reset();
    }
    TForm::Free();
}
