#pragma once

#include "base/Valor.h"
#include "data/clsConexion.h"
#include "ui/TArrayBrowse.h"
#include "ui/TBtnBmp.h"
#include "ui/TDatePicker.h"
#include "ui/TForm.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"
#include "ui/TRadio.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the seven report filter dialogs share: the form's look, the "Generar" and "Salir"
// buttons, the connection, the pick lists of code and name, and generating the report in a
// new viewer. Each dialog lays out its own groups and works out its own parameters.
class TFiltroReporte : public TForm {
public:
    using TForm::TForm;

    TBtnBmp* btnGenerar = nullptr;
    TBtnBmp* btnsalir = nullptr;
    std::unique_ptr<clsConexion> CNX;

    virtual void btnGenerarClick(TControl* oSender) = 0;
    void btnsalirClick(TControl* oSender);
    // Moves the dialog to its place and makes the connection; the dialogs then run their
    // loaders.
    virtual void FormInitialize(TControl* oSender);

protected:
    // The form: bounds, caption, client size and (when not 0) largest size; the dialogs' font
    // and icon; the initialisation handler. Creates the window.
    void Forma(int nLeft, int nTop, int nWidth, int nHeight, const std::string& cTexto,
               int nAnchoCliente, int nAltoCliente, int nAnchoMayor = 0, int nAltoMayor = 0);
    // "Generar" and "Salir", 90 x 30, at the bottom right.
    void Botones(int nLeftGenerar, int nLeftSalir, int nTop);

    static TGroupBox* Grupo(TControl* padre, const std::string& cTexto, int l, int t, int w, int h);
    static TRadio* Opcion(TControl* padre, const std::string& cTexto, int l, int t, int w, int h,
                          bool lElegida = false);
    static TLabel* Etiqueta(TControl* padre, const std::string& cTexto, int l, int t, int w, int h);
    // A date picker that starts at today.
    static TDatePicker* Fecha(TControl* padre, int l, int t, int w, int h);
    // A pick list with two columns (code, name).
    static TArrayBrowse* Lista(TControl* padre, int l, int t, int w, int h,
                               const std::string& cTitulo1, int nAncho1,
                               const std::string& cTitulo2, int nAncho2);

    // Fills a pick list with a row (code, name) per record, in the order the database gives
    // them; with `lEmpresa` the code is the company number right-aligned in five positions.
    // An empty table leaves one blank row.
    void CargaLista(TArrayBrowse* lista, const std::string& sql, bool lEmpresa = false);
    // The value of the first column of a list's current row.
    static Valor Codigo(TArrayBrowse* lista);
    // The number in the first column of a list's current row, as it reads (0 when blank).
    static long long Numero(TArrayBrowse* lista);

    // Opens the report in a new viewer with these parameters, in this order; "Generar" is
    // disabled meanwhile. The dialog stays open.
    void Genera(const std::string& cReporte,
                const std::vector<std::pair<std::string, Valor>>& parametros);
};
