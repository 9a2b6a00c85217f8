#pragma once

#include "ui/TBtnBmp.h"
#include "ui/TForm.h"
#include "ui/TVisorTexto.h"

#include <string>

// The help window: the manual shown inside the program, for when the desktop has no
// program for the help file.
class TAyuda : public TForm {
public:
    using TForm::TForm;

    // The help file, looked up in the working folder.
    static constexpr const char* kArchivo = "darededuvevovu.rev";

    TVisorTexto* oVisor = nullptr;
    TBtnBmp* btnCerrar = nullptr;

    void CreateForm() override;
    void FormInitialize(TControl* oSender);
    void btnCerrarClick(TControl* oSender);
};

// "Manual": opens the help file of the working folder with the program the desktop
// associates with it; without one, in the help window. A missing file is reported.
void AbreManual();
