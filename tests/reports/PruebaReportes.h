#pragma once

#include "PruebaFormas.h"
#include "reports/CrystalPreview.h"
#include "ui/TApplication.h"

#include <filesystem>
#include <string>
#include <vector>

// Reports in a fresh working folder: the report files of dist/Reportes in "Reportes", a
// seeded company database "prueba" in the embedded engine's folder "datos", and config.ini
// pointing at it. The seed, with the texts the tests look for:
//   companies 1 ALFA COMERCIAL, 7 SIETE SERVICIOS, 12 DOCE INDUSTRIAL;
//   systems US, NOM (with functions and options) and VAC (none);
//   users ana (expires in 10 days), beto (expired 3 days ago), carla (in 40 days);
//   password history: ana 10/01, 10/02, 10/03/2024; beto 05/01/2024;
//   audit rows, told apart by their time of day:
//     09:00:01 01/03/2024 company 1 US B B1 ana      10:00:02 01/03/2024 company 7 NOM N N1 beto
//     23:59:53 15/03/2024 company 1 US A A1 ana      00:00:04 16/03/2024 company 12 US R R1 carla
//     23:59:55 29/02/2024 company 7 NOM E E1 beto    12:34:56 today      company 1 US B B2 ana
class PruebaReportes : public PruebaFormas {
public:
    // Runs a statement on the seeded database.
    void Ejecuta(const std::string& sql);
    // Points config.ini at another database of the folder (or at nothing).
    void BaseEnConfig(const std::string& base);

protected:
    PruebaReportes();

    static std::filesystem::path Fuentes();

    // The open viewers, in the order they were made.
    std::vector<TCrystalPreview*> Visores() const;
    // Exports the viewer's report through its tool bar (the file dialog answered) and gives
    // back the text of the PDF, pages separated by form feeds.
    std::string TextoDelVisor(TCrystalPreview* visor);
    // The text of a PDF file.
    static std::string TextoPdf(const std::filesystem::path& pdf);
    // A viewer made as the dialogs make it.
    TCrystalPreview* Visor(const std::string& reporte,
                           const std::vector<std::pair<std::string, Valor>>& parametros);

    int pdfs_ = 0;
};
