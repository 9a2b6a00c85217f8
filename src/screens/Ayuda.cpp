/*
 * Shows the program's manual. AbreManual looks for the file in the working folder and hands it to
 * the system's viewer; only when that fails does it open a TAyuda window. That window reads the
 * whole file when the form initializes and shows it as Markdown, with a close button.
 */
#include "screens/Ayuda.h"

#include "ui/Colores.h"
#include "ui/DialogosSistema.h"
#include "ui/Mensajes.h"
#include "ui/TApplication.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path RutaManual() {
    // Relative to the current working folder, so the manual moves with it.
    return std::filesystem::current_path() / TAyuda::kArchivo;
}

} // namespace

void TAyuda::CreateForm() {
    TForm::CreateForm();
    SetBounds(120, 60, 780, 640);
    cText("Manual de " + Application->cTitle());
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClrPane(kBlanco);
    nClientWidth(772);
    nClientHeight(606);
    nMinWidth(400);
    nMinHeight(300);
    lCentered(true);
    OnInitialize(this, &TAyuda::FormInitialize);
    Create();

    oVisor = new TVisorTexto(this);
    oVisor->SetBounds(8, 8, 756, 546);
    oVisor->oFont(TFont::Create("MS Sans Serif", 10, 0, 400));
    // Anchored on all four sides, so the viewer grows with the window.
    oVisor->nAnchors(kIzquierda | kArriba | kDerecha | kAbajo);
    oVisor->Create("oVisor");

    btnCerrar = new TBtnBmp(this);
    btnCerrar->SetBounds(664, 564, 100, 34);
    btnCerrar->cText("&Cerrar");
    btnCerrar->oBitmaps("salir");
    btnCerrar->nAnchors(kDerecha | kAbajo);
    btnCerrar->OnClick(this, &TAyuda::btnCerrarClick);
    btnCerrar->lCancel(true);
    btnCerrar->Create("btnCerrar");
}

void TAyuda::FormInitialize(TControl*) {
    // Read whole and unchanged. A file that cannot be opened yields empty text.
    std::ifstream archivo(RutaManual(), std::ios::binary);
    std::ostringstream texto;
    texto << archivo.rdbuf();
    oVisor->cMarkdown(texto.str());
}

void TAyuda::btnCerrarClick(TControl*) {
    Close();
}

void AbreManual() {
    const std::filesystem::path ruta = RutaManual();
    std::error_code ec;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(ruta, ec)) {
        MsgInfo("No se encontró el manual \"" + std::string(TAyuda::kArchivo) +
                "\" en la carpeta de trabajo.");
        return;
    }
    // When the system viewer takes the file, no window of ours is opened.
    if (DialogosSistema::Actual().AbreArchivo(ruta.string())) {
        return;
    }
    TForm::New<TAyuda>(Application)->Show();
}
