/*
 * Holds the construction helpers and shared handlers of the report filter dialogs. Forma sets up
 * and creates the form and hooks FormInitialize, which makes the connection that CargaLista uses
 * to fill the two-column pick lists; Codigo and Numero read the chosen row back. Botones wires
 * "Generar" to each dialog's own btnGenerarClick and "Salir" to closing, and Genera opens a report
 * in a new viewer. Each helper sets bounds and properties first and calls Create last.
 */
#include "reports/FiltroReporte.h"

#include "data/FilasConsulta.h"
#include "data/RecordSet.h"
#include "reports/CrystalPreview.h"
#include "ui/TApplication.h"
#include "ui/TArrayBrwColumn.h"
#include "ui/TBrwRecSel.h"

#include <cstdlib>

namespace {

// The company number as the picture "99999" shows it.
std::string Cinco(const Valor& numero) {
    // Example: 42 gives "   42"; a text of five or more characters is returned unchanged.
    std::string texto = numero.Texto();
    if (texto.size() < 5) {
        texto.insert(0, 5 - texto.size(), ' ');
    }
    return texto;
}

TBtnBmp* Boton(TControl* padre, int left, int top, const std::string& texto,
               const std::string& bitmap) {
    auto* boton = new TBtnBmp(padre);
    boton->SetBounds(left, top, 90, 30);
    boton->cText(texto);
    boton->oBitmaps(bitmap);
    boton->oCursor("larrow");
    return boton;
}

// Outer size of a report viewer.
constexpr int kAnchoVisor = 1100;
constexpr int kAnchoVisorMinimo = 760;
constexpr int kAltoVisor = 900;

} // namespace

void TFiltroReporte::Forma(int nLeft, int nTop, int nWidth, int nHeight, const std::string& cTexto,
                           int nAnchoCliente, int nAltoCliente, int nAnchoMayor, int nAltoMayor) {
    SetBounds(nLeft, nTop, nWidth, nHeight);
    cText(cTexto);
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClientWidth(nAnchoCliente);
    nClientHeight(nAltoCliente);
    // A largest width of 0, the default, leaves both largest sizes unset; nAltoMayor alone has no
    // effect.
    if (nAnchoMayor > 0) {
        nMaxWidth(nAnchoMayor);
        nMaxHeight(nAltoMayor);
    }
    oIcon("Chart5");
    lParentIcon(false);
    // CNX is made in this handler, so it stays null until the form has been initialised.
    OnInitialize(this, &TFiltroReporte::FormInitialize);
    Create();
}

void TFiltroReporte::Botones(int nLeftGenerar, int nLeftSalir, int nTop) {
    btnGenerar = Boton(this, nLeftGenerar, nTop, "Generar", "grafica1");
    btnGenerar->OnClick(this, &TFiltroReporte::btnGenerarClick);
    btnGenerar->Create("btnGenerar");
    btnsalir = Boton(this, nLeftSalir, nTop, "Salir", "salir");
    btnsalir->OnClick(this, &TFiltroReporte::btnsalirClick);
    btnsalir->lCancel(true);
    btnsalir->Create("btnsalir");
}

TGroupBox* TFiltroReporte::Grupo(TControl* padre, const std::string& cTexto, int l, int t, int w,
                                 int h) {
    auto* grupo = new TGroupBox(padre);
    grupo->SetBounds(l, t, w, h);
    grupo->cText(cTexto);
    grupo->Create();
    return grupo;
}

TRadio* TFiltroReporte::Opcion(TControl* padre, const std::string& cTexto, int l, int t, int w,
                               int h, bool lElegida) {
    auto* opcion = new TRadio(padre);
    opcion->SetBounds(l, t, w, h);
    opcion->cText(cTexto);
    opcion->lChecked(lElegida);
    opcion->Create();
    return opcion;
}

TLabel* TFiltroReporte::Etiqueta(TControl* padre, const std::string& cTexto, int l, int t, int w,
                                 int h) {
    auto* etiqueta = new TLabel(padre);
    etiqueta->SetBounds(l, t, w, h);
    etiqueta->cText(cTexto);
    etiqueta->Create();
    return etiqueta;
}

TDatePicker* TFiltroReporte::Fecha(TControl* padre, int l, int t, int w, int h) {
    auto* fecha = new TDatePicker(padre);
    fecha->SetBounds(l, t, w, h);
    fecha->dValue(Fecha::Hoy());
    fecha->Create();
    return fecha;
}

TArrayBrowse* TFiltroReporte::Lista(TControl* padre, int l, int t, int w, int h,
                                    const std::string& cTitulo1, int nAncho1,
                                    const std::string& cTitulo2, int nAncho2) {
    auto* lista = new TArrayBrowse(padre);
    lista->SetBounds(l, t, w, h);
    lista->nMarqueeStyle(TArrayBrowse::kMarcoFilaYCelda);
    new TBrwRecSel(lista);
    auto* codigo = new TArrayBrwColumn(lista);
    codigo->cHeader(cTitulo1);
    codigo->nWidth(nAncho1);
    auto* nombre = new TArrayBrwColumn(lista);
    nombre->cHeader(cTitulo2);
    nombre->nWidth(nAncho2);
    lista->Create();
    return lista;
}

void TFiltroReporte::FormInitialize(TControl*) {
    nLeft(300);
    nTop(100);
    // CargaLista dereferences CNX, so no list may be loaded before this handler has run.
    CNX = std::make_unique<clsConexion>();
}

void TFiltroReporte::btnsalirClick(TControl*) {
    Close();
}

void TFiltroReporte::CargaLista(TArrayBrowse* lista, const std::string& sql, bool lEmpresa) {
    std::vector<Fila> filas;
    // Column 0 of each record is the code and column 1 the name; a record with fewer than two
    // columns makes at() throw std::out_of_range.
    for (const Fila& fila : FilasConsulta::De(CNX->Conexion(), sql)) {
        const Valor& codigo = fila.at(0);
        // With lEmpresa the code becomes text, for example 7 becomes "    7", so company numbers
        // line up on the right.
        filas.push_back(Fila{lEmpresa ? Valor(Cinco(codigo)) : codigo, fila.at(1)});
    }
    // The blank row makes sure the list has a row to read: Codigo then gives an empty text and
    // Numero gives 0.
    if (filas.empty()) {
        filas.push_back(Fila{Valor(""), Valor("")});
    }
    lista->SetArray(std::move(filas));
}

Valor TFiltroReporte::Codigo(TArrayBrowse* lista) {
    return lista->GetValue(1);
}

long long TFiltroReporte::Numero(TArrayBrowse* lista) {
    // As the program's Val() reads a number: leading blanks skipped, 0 when there is none.
    return std::strtoll(Codigo(lista).Texto().c_str(), nullptr, 10);
}

void TFiltroReporte::Genera(const std::string& cReporte,
                            const std::vector<std::pair<std::string, Valor>>& parametros) {
    // Show(1) is modeless, so the button is enabled again as soon as the viewer appears, not when
    // the viewer closes.
    btnGenerar->lEnabled(false);
    // A new viewer with its own engine is made each time, so several reports can be open at once.
    auto* oRpt = TForm::New<TCrystalPreview>(Application);
    oRpt->cReport(cReporte);
    oRpt->Crea();
    // Parameters must come after Crea, which opens the report they are set on; before Crea,
    // Parametro does nothing.
    for (const auto& [nombre, valor] : parametros) {
        oRpt->Parametro(nombre, valor);
    }
    // WMSize reads the size only from its second argument: 800 in the low 16 bits gives width 800
    // and height 0. The preview does not exist yet, so only the stored size changes.
    oRpt->WMSize(1000, 800);
    // Beside this dialog, so that its filters stay in reach for the next report, and wide
    // enough for a landscape page to be read at the width the viewer fits it to.
    oRpt->ColocaJuntoA(*this, kAnchoVisor, kAnchoVisorMinimo, kAltoVisor);
    oRpt->Show(1);
    btnGenerar->lEnabled(true);
}
