#pragma once

#include "base/Valor.h"
#include "reports/VistaPrevia.h"
#include "reports/motor/clsMotorReportes.h"
#include "reports/motor/clsReporte.h"
#include "ui/TForm.h"

#include <memory>
#include <optional>
#include <string>

// The report viewer: a window that shows one report of the report engine. The caller sets
// the report file, prepares it (Crea: the engine opens the file and logs its tables on to the
// database of config.ini), gives the parameters, and shows it; the engine's preview then
// fills the client area. Viewers are independent: each has its own engine.
//     TCrystalPreview* oRpt = TForm::New<TCrystalPreview>(Application);
//     oRpt->cReport(".\\Reportes\\rptBitacoraFecha.rpt");
//     oRpt->Crea();
//     oRpt->Parametro("empresa", 0);
//     oRpt->WMSize(1000, 800);
//     oRpt->Show(1);
class TCrystalPreview : public TForm {
public:
    using TForm::TForm;
    ~TCrystalPreview() override;

    const std::string& cReport() const { return cReport_; }
    void cReport(const std::string& ruta) { cReport_ = ruta; }

    std::unique_ptr<clsMotorReportes> oCRApp;
    std::unique_ptr<clsReporte> oCRReport;
    std::unique_ptr<VistaPrevia> hPreview;
    clsReporte* oSubReporte = nullptr;
    clsReporte* oDb = nullptr; // the report or sub-report being logged on
    int nTables = 0;
    int nTab = 0;

    void CreateForm() override;
    // Attaches the engine's preview (the report runs now) and shows the viewer; modeless.
    void Show(std::optional<int> nShowMode = {}, std::optional<bool> lCentered = {}) override;
    // Releases the engine and then the form.
    void Free() override;
    // Keyboard focus never steps between the controls of the viewer.
    void GoNextControl() {}
    void GoPrevControl() {}
    // The client area changed size: the preview follows it (width in the low 16 bits of
    // nLParam, height in the high 16 bits).
    void WMSize(long nWParam, long nLParam) override;
    void Crea();
    void Parametro(const std::string& nombre, const Valor& valor);
    void AbreSubreporte(const std::string& nombre);
    // Kept beside Parametro for reports whose parameter takes several values; ours take one,
    // so it gives the value as Parametro does.
    void ParametroMultiple(const std::string& nombre, const Valor& valor);

private:
    // Logs every table of oDb on with the settings of config.ini.
    void Conecta();
    // Runs the report and makes its preview: the pages or, when the report cannot be
    // produced, why.
    std::unique_ptr<VistaPrevia> Vista(clsReporte& reporte);

    std::string cReport_;
    int ancho_ = 0; // the size the preview is to take when it is attached
    int alto_ = 0;
};
