#pragma once

#include "accounts/clsUsuario.h"
#include "ui/TBtnBmp.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"

#include <memory>

// The password change dialog: the user who has just logged in (the name remembered in
// config.ini) gives the current password and a new one, which must follow the password
// policy; once it is saved the users screen opens.
class TCambioPwd : public TForm {
public:
    using TForm::TForm;

    TGroupBox* oGroupBox1 = nullptr;
    TBtnBmp* btnCambiar = nullptr;
    TBtnBmp* btnSalir = nullptr;
    TLabel* PasswordAnterior = nullptr;
    TLabel* oLabel2 = nullptr;
    TLabel* oLabel3 = nullptr;
    TLabel* lblUsuario = nullptr;
    TEdit* txtAnterior = nullptr;
    TEdit* txtNuevo = nullptr;
    TEdit* txtConfirmar = nullptr;
    std::unique_ptr<clsUsuario> objUsuario;
    TLabel* oLabel4 = nullptr;
    TLabel* oLabel5 = nullptr;
    TLabel* oLabel6 = nullptr;

    void CreateForm() override;
    void FormInitialize(TControl* oSender);
    void btnSalirClick(TControl* oSender);
    void btnCambiarClick(TControl* oSender);
    // Runs the policy checks on the new password as typed, showing the first failure.
    bool ValidaPassworD();
    bool ConfirmaPassword();
    bool ValidaRequeridos();
    void txtNuevoExit(TControl* oSender);
    void txtConfirmarExit(TControl* oSender);
    void txtAnteriorExit(TControl* oSender);
};
