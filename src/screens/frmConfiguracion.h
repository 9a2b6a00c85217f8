#pragma once

#include "accounts/clsUsuario.h"
#include "data/clsConexion.h"
#include "ui/TBtnBmp.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"

#include <memory>

// The password-policy settings screen: shows and saves the five numbers of the policy
// (the one row of ctrl_usuarios). Opened beside a main screen, which hands it its account
// object before showing it; that object writes the audit row of each save. Several may be
// open at once, each with its own connection.
class TConfig : public TForm {
public:
    using TForm::TForm;

    TGroupBox* oGroupBox1 = nullptr;
    TBtnBmp* BtnGuardar = nullptr;
    TBtnBmp* btnSalir = nullptr;
    TLabel* oLabel1 = nullptr;
    TLabel* oLabel2 = nullptr;
    TLabel* oLabel3 = nullptr;
    TLabel* oLabel4 = nullptr;
    TEdit* txtVigencia = nullptr;
    TEdit* txtLongitud = nullptr;
    TEdit* txtRotacion = nullptr;
    TEdit* txtNumeros = nullptr;
    std::unique_ptr<clsConexion> CNX;
    TLabel* oLabel5 = nullptr;
    TEdit* txtAviso = nullptr;
    // The opening screen's account object (the logged-in user), shared with it.
    std::shared_ptr<clsUsuario> objUsuario;

    void CreateForm() override;
    void btnSalirClick(TControl* oSender);
    void FormInitialize(TControl* oSender);
    void BtnGuardarClick(TControl* oSender);
    void CargaDatos();
    void txtNumerosExit(TControl* oSender);

private:
    // True when ctrl_usuarios holds its row.
    bool HayPolitica();
};
