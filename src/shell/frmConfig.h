#pragma once

#include "data/clsConexion.h"
#include "ui/TArrayBrowse.h"
#include "ui/TBtnBmp.h"
#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TLabel.h"

#include <memory>
#include <string>
#include <vector>

// The connection settings screen: the server, the log-on kind and the company database are
// chosen here and written to config.ini; the login screen then opens on the chosen company.
class TAConfig : public TForm {
public:
    using TForm::TForm;

    TArrayBrowse* arrayEmpresas = nullptr;
    TBtnBmp* btnSalir = nullptr;
    TBtnBmp* btnEmpresa = nullptr;
    std::unique_ptr<clsConexion> CNX;
    TEdit* txtServidor = nullptr;
    TButton* btnCargar = nullptr;
    TLabel* oLabel1 = nullptr;
    TCheckBox* chkAutentificacion = nullptr;

    void CreateForm() override;
    void btnSalirClick(TControl* oSender);
    void btnEmpresaClick(TControl* oSender);
    void FormInitialize(TControl* oSender);
    void Carga();
    void btnCargarClick(TControl* oSender);
    void chkAutentificacionClick(TControl* oSender);

private:
    // Writes one CONFIG setting and checks it reads back; otherwise says why (`que` names the
    // setting for the administrator) and answers false.
    bool Guarda(const std::string& clave, const std::string& valor, const std::string& que);
    // The databases of the server that hold a table `empleados`; throws on any failure.
    std::vector<Fila> EmpresasDelServidor();
};
