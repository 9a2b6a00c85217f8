#pragma once

#include "Gestos.h"
#include "PantallasInicio.h"
#include "data/TIni.h"
#include "ui/TBtnBmp.h"

#include <string>

// Screens over the demo company: config.ini points at it from the start.
class PantallasDemo : public PantallasInicio {
protected:
    PantallasDemo() { Config("datos", DemoEmpresa::kBase); }

    // Opens a main screen as the login does, for user `usuario`.
    template <class Pantalla> Pantalla* AbreComo(const std::string& usuario) {
        TIni("config.ini").SetEntry("VARIABLES", "Usuario", usuario);
        auto* pantalla = TForm::New<Pantalla>(Application);
        pantalla->Show();
        return pantalla;
    }

    static void Pulsa(TControl* control) { Gestos::Pulsa(control); }
};
