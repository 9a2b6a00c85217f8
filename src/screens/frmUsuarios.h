#pragma once

#include "accounts/clsUsuario.h"
#include "base/Valor.h"
#include "data/clsConexion.h"
#include "screens/PantallaPrincipal.h"
#include "ui/TArrayBrowse.h"
#include "ui/TBtnBmp.h"
#include "ui/TEdit.h"
#include "ui/TFolder.h"
#include "ui/TFolderPage.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"

#include <memory>
#include <string>

// The users screen: every account in a list, with its data and its profiles (at most one
// per system) below. Accounts are created, saved and deleted here, and profiles assigned
// and taken away, each as the logged-in user's permissions allow.
//
// Two account objects: objUsuario (from the frame) is the logged-in user, who is asked the
// permissions and signs the audit rows; objEditado is the account on screen, which the
// password checks, the save and the delete work on, so that the reuse check reads that
// account's own history.
class TUsuarios : public TPantallaPrincipal {
public:
    using TPantallaPrincipal::TPantallaPrincipal;

    TArrayBrowse* arrEmpleados = nullptr;
    TFolder* oFolder1 = nullptr;
    TFolderPage* oFolderPage2 = nullptr;
    TFolderPage* oFolderPage3 = nullptr;
    TGroupBox* oGroupBox1 = nullptr;
    TLabel* oLabel1 = nullptr;
    TEdit* txtUsuario = nullptr;
    TLabel* oLabel6 = nullptr;
    TEdit* txtDescripcion = nullptr;
    TLabel* oLabel3 = nullptr;
    TEdit* txtPassword = nullptr;
    TLabel* oLabel4 = nullptr;
    TEdit* txtConfirmacion = nullptr;
    TLabel* oLabel8 = nullptr;
    TEdit* txtExpiracion = nullptr;
    TLabel* oLabel7 = nullptr;
    TEdit* txtId = nullptr;
    TLabel* lblIndicaciones = nullptr;
    TBtnBmp* btnNuevoU = nullptr;
    TBtnBmp* btnGuardarU = nullptr;
    TBtnBmp* btnBorrarU = nullptr;
    TGroupBox* oGroupBox2 = nullptr;
    TArrayBrowse* arrayTodos = nullptr;
    TBtnBmp* btnAgregarP = nullptr;
    TBtnBmp* btnEliminarP = nullptr;
    TGroupBox* oGroupBox3 = nullptr;
    TArrayBrowse* arrayPerfiles = nullptr;

    clsConexion CNX;
    // The account being edited.
    std::unique_ptr<clsUsuario> objEditado;

    void CreateForm() override;
    void FormInitialize(TControl* oSender);

    void Limpiar();
    void CargaUsuario();
    void CargaPerfiles();
    void CargaPerfilesTodos();
    void LlenaIndicaciones();
    // A stored expiry as the list shows it: DD/MM/20YY, "00" when there is none.
    static std::string formatoFECHA(const Valor& fecha);
    bool ValidaRequeridos();
    bool ValidaPassword();
    bool ConfirmaPasswords();

    void arrEmpleadosChange(TControl* oSender, bool lCambio);
    void arrEmpleadosClick(TControl* oSender);
    void arrEmpleadosColumn2DataDblClick(TControl* oSender, int nFlags, int nX, int nY);
    void btnNuevoClick(TControl* oSender);
    void btnGuardarClick(TControl* oSender);
    // What "Guardar" does: checks, saves, reloads and writes the audit row.
    void Guarda();
    void btnBorrarClick(TControl* oSender);
    void btnAgregarPClick(TControl* oSender);
    void btnEliminarPClick(TControl* oSender);
    void txtPasswordExit(TControl* oSender);
    void txtConfirmacionExit(TControl* oSender);

    // This screen is already open.
    void btnUsuariosClick(TControl* oSender) override;
    // B1 to B4, then the side bar's.
    void Permisos() override;

    // The profile id as the lists show it: right-aligned in 8 positions.
    static std::string TextoPerfil(const Valor& idPerfil);

private:
    // Fills the edit fields and the assigned profiles from the current row of the list.
    void MuestraFila();
    // Rows [system name, profile id text, description] of a query.
    std::vector<Fila> FilasPerfiles(const std::string& sql);
    // False, after saying why, when the selected assignment is the administrators' profile
    // of the logged-in user's own account or of the last account that holds it.
    bool PuedeQuitarPerfil();
    // A refusal of the account's save, a repeated name told in this screen's words.
    static std::string RechazoDeCuenta(const std::string& motivo);
};
