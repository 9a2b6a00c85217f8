#pragma once

#include "accounts/clsUsuario.h"
#include "data/clsConexion.h"
#include "ui/TBtnBmp.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TGroupBox.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"

#include <memory>

// The login screen: shows the configured company, pre-fills the last user name and asks for
// a user name and password. It is also the way into the connection settings screen, on
// demand or when the company database cannot be used.
class TLogin : public TForm {
public:
    using TForm::TForm;

    TGroupBox* grpUsuarios = nullptr;
    TBtnBmp* btnSalir = nullptr;
    TBtnBmp* btnEntrar = nullptr;
    TLabel* oLabel2 = nullptr;
    TLabel* oLabel1 = nullptr;
    TEdit* txtUsuario = nullptr;
    TEdit* txtPassword = nullptr;
    clsConexion CNX;
    // The account the login check works on (made in FormInitialize).
    std::unique_ptr<clsUsuario> objUsuario;
    TGroupBox* oGroupBox1 = nullptr;
    TImage* oImage1 = nullptr;
    TImage* oImage2 = nullptr;
    TBtnBmp* btnConfigurar = nullptr;
    TLabel* lblempresa = nullptr;

    void CreateForm() override;
    void btnSalirClick(TControl* oSender);
    void btnEntrarClick(TControl* oSender);
    void FormInitialize(TControl* oSender);
    bool ValidaDatos();
    // The login check: remembers who logged in and sends the user on according to the
    // password's expiry.
    void ExisteUsuario();
    void btnConfigurarClick(TControl* oSender);

private:
    // True when the company table answers with at least one row; throws when it cannot be read.
    bool EmpresaResponde();
};
