#pragma once

#include "accounts/clsPerfil.h"
#include "base/Valor.h"
#include "screens/MarcasLista.h"
#include "screens/PantallaPrincipal.h"
#include "ui/TArrayBrowse.h"
#include "ui/TBtnBmp.h"
#include "ui/TCheckBox.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TFolder.h"
#include "ui/TFolderPage.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"

#include <string>
#include <vector>

// The profiles screen: the profiles of the business systems that share the database and
// what each grants: the functions and options of its system (written at once, on the
// "Funciones" tab), and its companies, payroll types and cost centres (each saved with its
// tab's "Guardar"). Profile 6, the users administrator, cannot be changed or deleted.
//
// Every statement of one action takes effect as a whole or not at all; a statement the
// database refuses is reported with its reason, no audit row follows it, and the marks on
// screen are read again from what is stored.
class TPerfiles : public TPantallaPrincipal {
public:
    using TPantallaPrincipal::TPantallaPrincipal;

    // The access mark of a grant row (its first element): granted, not granted.
    static constexpr const char* kConcedido = MarcasLista::kConcedido;
    static constexpr const char* kNegado = MarcasLista::kNegado;

    TGroupBox* oGroupBox7 = nullptr;
    TArrayBrowse* arrayPerfiles = nullptr;
    TGroupBox* oGroupBox1 = nullptr;
    TLabel* oLabel1 = nullptr;
    TEdit* txtId = nullptr;
    TLabel* oLabel9 = nullptr;
    TLabel* oLabel8 = nullptr;
    TEdit* txtDescripcion = nullptr;
    TLabel* oLabel10 = nullptr;
    TLabel* oLabel2 = nullptr;
    TComboBox* txtSistema = nullptr;
    TCheckBox* optActualiza = nullptr;
    TCheckBox* optSueldos = nullptr;
    TLabel* lblGuardar = nullptr;
    TBtnBmp* btnNuevo = nullptr;
    TBtnBmp* btnGuardar = nullptr;
    TBtnBmp* btnborrar = nullptr;

    TFolder* oFolder1 = nullptr;
    TFolderPage* oFolderPage1 = nullptr;
    TFolderPage* oFolderPage2 = nullptr;
    TFolderPage* oFolderPage3 = nullptr;
    TLabel* oLabel11 = nullptr;
    TGroupBox* oGroupBox2 = nullptr;
    TCheckBox* chkFunciones = nullptr;
    TArrayBrowse* oAFunciones = nullptr;
    TGroupBox* oGroupBox3 = nullptr;
    TCheckBox* chkOpciones = nullptr;
    TArrayBrowse* oAOpciones = nullptr;
    TGroupBox* oGroupBox4 = nullptr;
    TLabel* oLabel12 = nullptr;
    TCheckBox* chkEmpresas = nullptr;
    TArrayBrowse* arrayEmpresas = nullptr;
    TBtnBmp* btnGuardarEmpresas = nullptr;
    TLabel* oLabel13 = nullptr;
    TGroupBox* oGroupBox5 = nullptr;
    TCheckBox* chkNominas = nullptr;
    TArrayBrowse* oANominas = nullptr;
    TBtnBmp* btnGuardarNominas = nullptr;
    TGroupBox* oGroupBox6 = nullptr;
    TCheckBox* chkCentros = nullptr;
    TArrayBrowse* oACentros = nullptr;
    TBtnBmp* btnGuardarCentros = nullptr;

    // The profiles' data: every statement the screen sends goes through it.
    clsPerfil oPerfil;
    // The profile's grant rows (function, option) of the function whose options are shown.
    std::vector<Fila> oAOpcionSele;

    void CreateForm() override;
    void Cargar_vars();
    void Actual_opciones(TControl* oSender, bool lCambio);
    void Acceso_Func(TControl* oSender, int nFlags, int nX, int nY);
    void Acceso_Opc(TControl* oSender, int nFlags, int nX, int nY);
    void Acceos_emp(TControl* oSender, int nFlags, int nX, int nY);
    void Acceso_nom(TControl* oSender, int nFlags, int nX, int nY);
    void Acceso_cen(TControl* oSender, int nFlags, int nX, int nY);
    // This screen is open already.
    void btnPerfilesClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender);
    void CargaSistemas();
    void btnGuardarEmpresasClick(TControl* oSender);
    void btnGuardarNominasClick(TControl* oSender);
    void btnGuardarCentrosClick(TControl* oSender);
    void btnNuevoClick(TControl* oSender);
    void btnGuardarClick(TControl* oSender);
    void btnBorrarClick(TControl* oSender);
    void CargaPerfiles();
    void arrayPerfilesChange(TControl* oSender, bool lCambio);
    void Limpiar();
    void CargarLlenos();
    void LlenarEmpresas();
    void LlenarNominas();
    void LlenarCentros();
    void LlenarFunciones();
    void opcionesLlena(const std::string& cFuncion);
    void chkFuncionesClick(TControl* oSender);
    void chkEmpresasChange(TControl* oSender);
    void chkNominasChange(TControl* oSender);
    void chkCentrosChange(TControl* oSender);
    void chkOpcionesChange(TControl* oSender);
    void Permisos() override;
    void txtSistemaChange(TControl* oSender);
    void validaAdministradorUsuarios();

private:
    // A profile saver of clsPerfil for one of the tabs' lists.
    using Guardado = bool (clsPerfil::*)(const std::string&, const std::vector<std::string>&);

    // The selected profile's id as the statements take it ("" when there is none).
    std::string IdPerfil() const;
    // The id in the current row of the profile list, trimmed.
    std::string IdFilaActual() const;
    // The system key used for the lookups: that of the name shown in txtSistema.
    std::string ClaveLista();

    // Tells the user why the database refused what was asked.
    void AvisaRechazo(const std::string& cQue);
    // After a refused save: the list's marks read again with `llena`, as stored.
    void ReleeMarcas(TArrayBrowse* lista, void (TPerfiles::*llena)());
    // "Marcar Todas" of a tab's list; without a stored profile the box is cleared instead.
    void MarcaTodasDelPerfil(TCheckBox* casilla, TArrayBrowse* lista);
    // A tab's "Guardar": stores the marked keys with `guarda`, says `cAviso` and writes audit
    // row `cOpcion`; a refusal reads the marks again with `llena`.
    void GuardaListaDelPerfil(TArrayBrowse* lista, Guardado guarda, void (TPerfiles::*llena)(),
                              const std::string& cAviso, const char* cOpcion);
    // The audit row of one of this screen's actions (its two statements counted).
    void AnotaEnBitacora(const char* cOpcion);

    // The function grants as stored: function marks and the options list read again.
    void RecargaFunciones();
    // Grant edits need a stored profile and, for options, a current function.
    bool HayPerfil() const { return !IdPerfil().empty(); }
    Fila* FuncionActual() const;
    // Puts back the state of a check box the user clicked when the click does nothing.
    static void Deshace(TCheckBox* casilla);
};
