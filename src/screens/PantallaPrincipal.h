#pragma once

#include "accounts/clsUsuario.h"
#include "ui/TBtnBmp.h"
#include "ui/TExplorerBar.h"
#include "ui/TForm.h"
#include "ui/TImage.h"
#include "ui/TMenu.h"
#include "ui/TPanel.h"
#include "ui/TStatusBar.h"
#include "ui/TTreeView.h"

#include <array>
#include <memory>
#include <string>

// The frame shared by the two main screens (users and profiles): the side bar with its
// "Opciones", "Reportes" and "Salir" groups, the title picture, the status bar and the menu
// bar, the side bar's handlers and the gating of the reports and settings buttons.
//
// A main screen derives from it, builds the frame in its CreateForm with CreaMarco (right
// after the form's own Create()) and, in its FormInitialize, calls IniciaMarco first (menu
// bar and the logged-in user's account object) and Permisos once its data are loaded.
// Where the two screens differ, the frame takes its measures from a Medidas value.
class TPantallaPrincipal : public TForm {
public:
    using TForm::TForm;

    // Left, top, width, height, relative to the parent.
    using Caja = std::array<int, 4>;

    // What differs between the two screens' frames.
    struct Medidas {
        Caja explorerBar;
        Caja opciones;
        Caja btnUsuarios;
        Caja btnPerfiles;
        Caja btnConfiguracion;
        Caja oPanel1;
        Caja treeReportes;
        Caja btnReporte;
        Caja oPanel2;
        Caja oBtnBmp1;
        Caja oImage1;
        std::string titulo; // the picture of oImage1
        Caja oStatusBar1;
        std::string version; // the status bar's second panel
    };
    static const Medidas& MedidasUsuarios();
    static const Medidas& MedidasPerfiles();

    TExplorerBar* oExplorerBar1 = nullptr;
    TPanel* Opciones = nullptr;
    TBtnBmp* btnUsuarios = nullptr;
    TBtnBmp* btnPerfiles = nullptr;
    TBtnBmp* btnConfiguracion = nullptr;
    TPanel* oPanel1 = nullptr;
    TTreeView* treeReportes = nullptr;
    TBtnBmp* btnReporte = nullptr;
    TPanel* oPanel2 = nullptr;
    TBtnBmp* oBtnBmp1 = nullptr;
    TImage* oImage1 = nullptr;
    TStatusBar* oStatusBar1 = nullptr;
    TMenu* oMenu = nullptr;

    // The logged-in user (VARIABLES/Usuario of config.ini): whose permissions gate the
    // screen and who signs its audit rows. Shared with the settings screens it opens.
    std::shared_ptr<clsUsuario> objUsuario;

    // Side bar. "Usuarios" and "Perfiles" open that screen and close this one; each screen
    // overrides the button that stands for itself with nothing.
    virtual void btnUsuariosClick(TControl* oSender);
    virtual void btnPerfilesClick(TControl* oSender);
    void btnConfiguracionClick(TControl* oSender);
    void btnReporteClick(TControl* oSender);
    void btnSaliraClick(TControl* oSender);

    // The menu bar: "Archivo", "Ayuda", "?".
    void cargaMenu();
    // Disables what the logged-in user may not use. The frame's own: "Generar" without R1
    // and "Configuración" without C1 (system "US"). A screen gates its own controls first
    // and then calls this.
    virtual void Permisos();
    // Permisos as the screen opens: the user's grants are read once for all its questions.
    void PermisosAlAbrir();

    // Text of the about box's notice.
    static const char* const kDerechos;

protected:
    // Builds the frame's controls on the form.
    void CreaMarco(const Medidas& m);
    // The first steps of every main screen's start-up: the menu bar and the account object
    // of the logged-in user.
    void IniciaMarco();
    // The logged-in user's name as config.ini remembers it.
    static std::string UsuarioRegistrado();
};
