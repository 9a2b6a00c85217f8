#pragma once

#include "PruebaFormas.h"
#include "base/Valor.h"
#include "data/TIni.h"
#include "tools/DemoEmpresa.h"
#include "ui/TForm.h"

#include <string>
#include <vector>

// Screens in a fresh working folder that holds the demo data folder ("datos"), with the
// messages and system dialogs recorded instead of shown.
class PantallasInicio : public PruebaFormas {
protected:
    PantallasInicio();

    // Writes config.ini from scratch with these CONFIG entries.
    void Config(const std::string& servidor, const std::string& base,
                const std::string& autowin = ".T.");
    std::string Entrada(const std::string& seccion, const std::string& clave) const;
    // Runs a statement on the demo company database.
    void EjecutaEnDemo(const std::string& sql);
    // The rows a query gives on the demo company database.
    std::vector<Fila> ConsultaEnDemo(const std::string& sql);

    // The open (not closed) forms of the given class.
    template <class Forma> std::vector<Forma*> Abiertas() const {
        std::vector<Forma*> formas;
        for (TForm* forma : Application->aForms()) {
            if (auto* f = dynamic_cast<Forma*>(forma); f && !f->lClosed()) {
                formas.push_back(f);
            }
        }
        return formas;
    }
};
