#pragma once

#include "base/Valor.h"
#include "data/clsConexion.h"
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

#include <functional>
#include <string>
#include <vector>

class TransaccionBD;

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
    static constexpr const char* kConcedido = " ";
    static constexpr const char* kNegado = "";
    // The users-administrator profile.
    static constexpr const char* kPerfilAdministrador = "6";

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

    clsConexion oCnx;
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
    std::string ObtenClave(const std::string& cNombre);
    void btnGuardarEmpresasClick(TControl* oSender);
    void btnGuardarNominasClick(TControl* oSender);
    void btnGuardarCentrosClick(TControl* oSender);
    void btnNuevoClick(TControl* oSender);
    void btnGuardarClick(TControl* oSender);
    void btnBorrarClick(TControl* oSender);
    void CargaPerfiles();
    void arrayPerfilesChange(TControl* oSender, bool lCambio);
    void Limpiar();
    std::string claveSistema();
    void CargarLlenos();
    void LlenarEmpresas();
    void LlenarNominas();
    void LlenarCentros();
    void LlenarFunciones();
    void opcionesLlena(const std::string& cFuncion);
    bool ExistePF(const std::string& cFuncion, const std::string& cOpcion);
    void chkFuncionesClick(TControl* oSender);
    void chkEmpresasChange(TControl* oSender);
    void chkNominasChange(TControl* oSender);
    void chkCentrosChange(TControl* oSender);
    void chkOpcionesChange(TControl* oSender);
    void Permisos() override;
    // Stores the mark of option row `nRow` (from 1, among the rows shown) and makes the
    // current function's mark follow its options; false when the database refused.
    bool Acceso_Opc2(int nRow);
    bool opcionesVacia(const std::string& cFuncion);
    bool opcionesLlenaTodo(const std::string& cFuncion);
    bool InsertaOpcionesfuncion(const std::string& cFuncion);
    void txtSistemaChange(TControl* oSender);
    bool BorraOpcionesfuncion(const std::string& cFuncion);
    void validaAdministradorUsuarios();

    // Statements and queries sent by the screen since it was made (permission questions and
    // audit rows included), for the benchmarks.
    long nSentencias() const { return nSentencias_; }

private:
    // The selected profile's id as the statements take it ("" when there is none).
    std::string IdPerfil() const;
    // The id in the current row of the profile list, trimmed.
    std::string IdFilaActual() const;
    // The system key used for the lookups: ObtenClave of the name shown in txtSistema.
    std::string ClaveLista();

    // Query helpers that count what they send.
    std::vector<Fila> Consulta(const std::string& sql);
    std::vector<Fila> Selecciona(const std::string& cTabla, const std::vector<std::string>& campos,
                                 const std::string& cCondicion, const std::string& cOrden);
    // Runs one statement, inside the action's transaction when one is open. False when the
    // database refused it; the reason is kept for the message.
    bool Ejecuta(const std::string& sql);
    // Runs `cuerpo` with every statement it sends in one transaction; true when they all
    // took effect. On a refusal nothing is stored and the reason is shown.
    bool EnTransaccion(const std::function<void()>& cuerpo);
    // Tells the user why the database refused what was asked.
    void AvisaRechazo(const std::string& cQue);

    // Rows of a grant list: mark "", first value as trimmed text, the rest as read.
    static std::vector<Fila> FilasDeAcceso(const std::vector<Fila>& datos);
    // Sets " " on the rows (all of them, also those the filter hides) whose key is one of
    // `claves`, compared as trimmed texts.
    static void MarcaClaves(TArrayBrowse* lista, const std::vector<std::string>& claves);
    // Clears every mark of a list.
    static void LimpiaMarcas(TArrayBrowse* lista);
    // Marks the rows of `lista` whose key is the first value, trimmed, of a row of `sql`.
    void MarcaConsultadas(TArrayBrowse* lista, const std::string& sql);
    // Marks the keys of the profile's stored list in perfiles column `cColumna` ("{1,2}")
    // that `cConsulta` followed by those keys and ")" still finds.
    void MarcaListaGuardada(const std::string& cColumna, const std::string& cConsulta,
                            TArrayBrowse* lista);
    // After a refused save: the list's marks read again with `llena`, as stored.
    void ReleeMarcas(TArrayBrowse* lista, void (TPerfiles::*llena)());
    // "Marcar Todas" of a tab's list; without a stored profile the box is cleared instead.
    void MarcaTodasDelPerfil(TCheckBox* casilla, TArrayBrowse* lista);
    // A tab's "Guardar" for a list stored in perfiles column `cColumna`: says `cAviso` and
    // writes audit row `cOpcion` once stored.
    void GuardaListaDelPerfil(const std::string& cColumna, TArrayBrowse* lista,
                              void (TPerfiles::*llena)(), const std::string& cAviso,
                              const char* cOpcion);
    // The audit row of one of this screen's actions (its two statements counted).
    void AnotaEnBitacora(const char* cOpcion);
    // Toggles the mark of the list's current row.
    static void CambiaMarca(TArrayBrowse* lista);
    // Sets the mark of every row the list shows, then back to its top.
    static void MarcaTodas(TArrayBrowse* lista, bool lMarca);
    // The keys of every marked row (hidden ones included), in list order, joined by ",".
    static std::string ListaMarcadas(TArrayBrowse* lista);
    // The keys of a stored list "{1,2}" that are whole numbers, joined by ",".
    static std::string ClavesDeLista(const Valor& cLista);
    static std::string Marca(const Fila& fila);
    static std::string Clave(const Fila& fila);

    // The function grants as stored: function marks and the options list read again.
    void RecargaFunciones();
    // Grant edits need a stored profile and, for options, a current function.
    bool HayPerfil() const { return !IdPerfil().empty(); }
    Fila* FuncionActual() const;
    // The options of a function in system `cClave` (key, description), and the profile's
    // grant rows of it (function, option) that match one of them.
    std::vector<Fila> OpcionesDe(const std::string& cFuncion, const std::string& cClave);
    std::vector<Fila> ConcedidasDe(const std::string& cFuncion, const std::string& cClave);
    bool LlenaTodo(const std::string& cFuncion, const std::string& cClave);
    // Puts back the state of a check box the user clicked when the click does nothing.
    static void Deshace(TCheckBox* casilla);

    TransaccionBD* transaccion_ = nullptr;
    std::string ultimoRechazo_;
    long nSentencias_ = 0;
};
