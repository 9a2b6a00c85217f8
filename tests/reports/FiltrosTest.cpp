// The seven report filter dialogs: their start, the parameters they give the report, the
// blank row and "NINGUNO" of empty tables, and the side bar's list that opens them.
#include "Gestos.h"
#include "PruebaReportes.h"
#include "reports/Reportes.h"
#include "reports/VistaPrevia.h"
#include "reports/frmFiltroBitacoraFecha.h"
#include "reports/frmFiltroBitacoraFuncion.h"
#include "reports/frmFiltroBitacoraUsuario.h"
#include "reports/frmFiltroFunOpt.h"
#include "reports/frmFiltroHistUsuario.h"
#include "reports/frmFiltroUsuarioExpiracion.h"
#include "reports/frmFiltroUsuarioPermisos.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/VentanaForma.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Parametros = std::vector<std::pair<std::string, Valor>>;

// One entry of the parameterised suite. It holds the side-bar item that opens the dialog, a
// factory for a fresh instance, the caption and report file the dialog must show and use, and the
// parameter names the report must declare, compared position by position.
struct Dialogo {
    const char* lista; // the item of the side bar's report list
    // Each call builds a new dialog owned by Application, so every test works on its own instance.
    std::function<TFiltroReporte*()> abre;
    const char* titulo;
    const char* reporte;
    std::vector<std::string> parametros; // in the order they are given
};

// Used twice: once to instantiate CadaFiltro and once by LaListaDelMenuTieneLosSieteYNadaMas,
// which needs the `lista` values in exactly the order Reportes::Nombres() gives them.
std::vector<Dialogo> Dialogos() {
    // The outer templated lambda only carries the form type; `nuevo.operator()<T>()` returns the
    // inner factory that calls TForm::New<T>(Application).
    auto nuevo = []<class T>() { return [] { return TForm::New<T>(Application); }; };
    return {
        {"Bitacora por Fecha",
         nuevo.operator()<TFiltroBitacoraFecha>(),
         "Bitacora por Fecha",
         "rptBitacoraFecha.rpt",
         {"empresa", "finicial", "ffinal"}},
        {"Bitacora por Función",
         nuevo.operator()<TFiltroBitacoraFuncion>(),
         "Bitacora por Función",
         "rptBitacoraFuncion.rpt",
         {"empresa", "finicial", "ffinal", "funcion", "sistema"}},
        {"Bitacora por Usuario",
         nuevo.operator()<TFiltroBitacoraUsuario>(),
         "Bitacora por Usuario",
         "rptBitacoraUsuario.rpt",
         {"usuario", "finicial", "ffinal", "sistema"}},
        {"Usuario Expiración",
         nuevo.operator()<TFiltroUsuarioExpiracion>(),
         "Usuario Expiración",
         "rptUsuarioExpiracion.rpt",
         {"finicial", "ffinal"}},
        {"Permisos por Usuario",
         nuevo.operator()<TFiltroUsuarioPermisos>(),
         "Permisos por Usuario",
         "rptPermisos.rpt",
         {"usuario"}},
        {"Historico de Usuario",
         nuevo.operator()<TFiltroHistUsuario>(),
         "Historico de Usuario",
         "rptHistModPWD.rpt",
         {"usuario"}},
        {"Funciones/Opciones por Sistema",
         nuevo.operator()<TFiltroFunOpt>(),
         "Reporte Función/Opción por Sistema",
         "rptFuncionesOpciones.rpt",
         {"sistema"}},
    };
}

// Helpers shared by the per-dialog tests and by the single tests below, all on PruebaReportes's
// seeded database.
class Filtros : public PruebaReportes {
protected:
    // Presses Generar through Gestos and then calls Procesa, so the viewer the press opens is
    // counted by Visores() when the caller looks.
    static void Genera(TFiltroReporte* dialogo) {
        Gestos::Pulsa(dialogo->btnGenerar);
        Procesa();
    }

    // First-column text of every row, in list order; an index here plus one is the row number GoTo
    // takes.
    static std::vector<std::string> Codigos(TArrayBrowse* lista) {
        std::vector<std::string> codigos;
        for (const Fila& fila : lista->aArrayCompleto()) {
            codigos.push_back(fila.at(0).Texto());
        }
        return codigos;
    }

    // Makes the row whose first column reads `codigo` the current one.
    static void Elige(TArrayBrowse* lista, const std::string& codigo) {
        // The codes are read again on every call, so the list's current contents are used.
        const auto codigos = Codigos(lista);
        const auto donde = std::find(codigos.begin(), codigos.end(), codigo);
        ASSERT_NE(donde, codigos.end()) << codigo;
        // GoTo counts rows from 1: the code at index 1 of the vector becomes row 2. A failed
        // ASSERT_NE leaves only Elige, so the test goes on with the current row unchanged.
        lista->GoTo(static_cast<int>(donde - codigos.begin()) + 1);
    }

    // Reads the final value of a parameter in the newest open viewer; Visores() is in creation
    // order, so back() is the one the last Generar opened. It needs at least one open viewer.
    Valor Dado(const std::string& parametro) const {
        return Visores().back()->oCRReport->ParameterValue(parametro);
    }
};

class CadaFiltro : public Filtros, public testing::WithParamInterface<Dialogo> {};

TEST_P(CadaFiltro, GenerarDeInmediatoEsTodoYHoy) {
    const Dialogo& d = GetParam();
    TFiltroReporte* dialogo = d.abre();
    EXPECT_EQ(dialogo->cText(), d.titulo);
    EXPECT_EQ(dialogo->nLeft(), 300);
    EXPECT_EQ(dialogo->nTop(), 100);
    EXPECT_EQ(dialogo->btnGenerar->cText(), "Generar");
    EXPECT_EQ(dialogo->btnGenerar->oBitmaps(), "grafica1");
    EXPECT_EQ(dialogo->btnsalir->cText(), "Salir");
    EXPECT_EQ(dialogo->btnsalir->oBitmaps(), "salir");
    EXPECT_EQ(dialogo->oIcon(), "Chart5");
    EXPECT_NE(dialogo->CNX, nullptr);

    Genera(dialogo);
    // Exactly one viewer, because the fixture starts with none open.
    ASSERT_EQ(Visores().size(), 1u);
    TCrystalPreview* visor = Visores()[0];
    // The dialogs set the path with backslashes under .\Reportes, whatever the platform.
    EXPECT_EQ(visor->cReport(), std::string(".\\Reportes\\") + d.reporte);
    EXPECT_EQ(visor->hPreview->Mensaje(), "");
    EXPECT_TRUE(visor->lVisible());
    EXPECT_TRUE(dialogo->btnGenerar->lEnabled());
    EXPECT_FALSE(dialogo->lClosed());
    for (const std::string& p : d.parametros) {
        const Valor v = Dado(p);
        if (p == "empresa") {
            EXPECT_EQ(v, Valor(0LL));
        } else if (p == "finicial" || p == "ffinal") {
            EXPECT_EQ(v, Valor(Fecha::Hoy()));
        } else {
            EXPECT_EQ(v, Valor("0")) << p;
        }
    }
    // The report's own declaration must list the same names in the same order the dialog gives
    // them.
    const auto& declarados = visor->oCRReport->Definicion()->parametros;
    ASSERT_EQ(declarados.size(), d.parametros.size());
    for (std::size_t i = 0; i < declarados.size(); ++i) {
        EXPECT_EQ(declarados[i].nombre, d.parametros[i]);
    }

    // Each press opens one more viewer; "Salir" (or Escape, which presses it) closes the
    // dialog, not the viewers.
    Genera(dialogo);
    EXPECT_EQ(Visores().size(), 2u);
    EXPECT_TRUE(dialogo->btnsalir->lCancel());
    Gestos::Pulsa(dialogo->btnsalir);
    EXPECT_TRUE(dialogo->lClosed());
    Procesa(); // the closed dialog is destroyed here
    // Closing and destroying the dialog leaves both viewers open.
    EXPECT_EQ(Visores().size(), 2u);
    EXPECT_TRUE(avisos.Mensajes().empty());
}

// AbreFiltroReporte returns only once the dialog has closed. The zero-delay timer fires while the
// dialog is open, records the caption of the dialog that is not yet closed and closes it. A wrong
// caption or a false return means the list item opened the wrong dialog or none.
TEST_P(CadaFiltro, LaListaDelMenuAbreSuDialogoModal) {
    const Dialogo& d = GetParam();
    std::string abierto;
    QTimer::singleShot(0, [&] {
        for (TForm* forma : Application->aForms()) {
            if (auto* f = dynamic_cast<TFiltroReporte*>(forma); f && !f->lClosed()) {
                abierto = f->cText();
                f->Close();
            }
        }
    });
    EXPECT_TRUE(Reportes::AbreFiltroReporte(d.lista));
    EXPECT_EQ(abierto, d.titulo);
}

// Test names come from the report file without "rpt" and ".rpt": "rptBitacoraFecha.rpt" has 20
// characters, so substr(3, 13) gives "BitacoraFecha".
INSTANTIATE_TEST_SUITE_P(Siete, CadaFiltro, testing::ValuesIn(Dialogos()),
                         [](const testing::TestParamInfo<Dialogo>& i) {
                             std::string n = i.param.reporte;
                             return n.substr(3, n.size() - 7);
                         });

// The dialog is modal to the screen that opened it only: the viewers it opens answer the
// mouse and the keyboard while it stays open, and the opening screen does not.
TEST_F(Filtros, ElVisorRespondeMientrasSuDialogoSigueAbierto) {
    // A shown form whose button counts its clicks stands for the screen that opens the dialog.
    auto* pantalla = TForm::New<TForm>(Application);
    auto* boton = new TButton(pantalla);
    boton->SetBounds(10, 10, 90, 30);
    boton->Create();
    int pulsaciones = 0;
    boton->OnClick = [&](TControl*) { ++pulsaciones; };
    pantalla->Show();
    Procesa();

    int zoomAntes = 0;
    int zoomDespues = 0;
    bool visorLibre = false;
    bool dialogoAbierto = false;
    // Runs while the dialog is open. It takes the last filter dialog in aForms, generates one
    // viewer, sends Ctrl++ to the viewer and a click to the screen's button by window delivery,
    // and records what each did. It then presses Salir so that AbreFiltroReporte returns.
    QTimer::singleShot(0, [&] {
        TFiltroReporte* dialogo = nullptr;
        for (TForm* forma : Application->aForms()) {
            if (auto* f = dynamic_cast<TFiltroReporte*>(forma)) {
                dialogo = f;
            }
        }
        ASSERT_NE(dialogo, nullptr);
        Genera(dialogo);
        ASSERT_EQ(Visores().size(), 1u);
        VistaPrevia& vista = *Visores()[0]->hPreview;
        zoomAntes = vista.Zoom();
        // Through the windows, as the system delivers input: a blocked window gets none.
        Gestos::TeclaPorVentana(Visores()[0]->Widget(), Qt::Key_Plus, Qt::ControlModifier);
        zoomDespues = vista.Zoom();
        // Holds when no modal widget is active or the active one is not inside the viewer's
        // window.
        visorLibre = !QApplication::activeModalWidget() ||
                     !Visores()[0]->Ventana()->isAncestorOf(QApplication::activeModalWidget());
        Gestos::ClicPorVentana(boton);
        dialogoAbierto = !dialogo->lClosed();
        Gestos::Pulsa(dialogo->btnsalir);
    });
    EXPECT_TRUE(Reportes::AbreFiltroReporte("Bitacora por Fecha"));
    EXPECT_TRUE(dialogoAbierto);
    EXPECT_GT(zoomDespues, zoomAntes);
    EXPECT_TRUE(visorLibre);
    // The click sent while the dialog was open must not have reached the screen.
    EXPECT_EQ(pulsaciones, 0);
    Gestos::ClicPorVentana(boton); // the dialog has gone: the screen answers again
    EXPECT_EQ(pulsaciones, 1);
}

// The names in Dialogos order and nothing else. Lookup is by exact text, so a lowercase or empty
// name opens nothing and leaves no form behind.
TEST_F(Filtros, LaListaDelMenuTieneLosSieteYNadaMas) {
    std::vector<std::string> nombres;
    for (const Dialogo& d : Dialogos()) {
        nombres.push_back(d.lista);
    }
    EXPECT_EQ(Reportes::Nombres(), nombres);
    EXPECT_FALSE(Reportes::AbreFiltroReporte("bitacora por fecha"));
    EXPECT_FALSE(Reportes::AbreFiltroReporte(""));
    EXPECT_TRUE(Application->aForms().empty());
}

// The list shows company codes right-aligned in five characters, yet the parameter is the number:
// "    7" gives Valor(7LL). The PDF must then hold row 10:00:02 (company 7, 01/03) and not
// 09:00:01 (company 1).
TEST_F(Filtros, LaEmpresaLlegaComoNumeroAunqueLaListaLaMuestreEnCincoPosiciones) {
    auto* dialogo = TForm::New<TFiltroBitacoraFecha>(Application);
    EXPECT_EQ(Codigos(dialogo->arrayEmpresas),
              (std::vector<std::string>{"    1", "    7", "   12"}));
    // The two options exclude each other: checking optempresa clears optTodos.
    EXPECT_TRUE(dialogo->optTodos->lChecked());
    EXPECT_FALSE(dialogo->optempresa->lChecked());
    dialogo->optempresa->lChecked(true);
    EXPECT_FALSE(dialogo->optTodos->lChecked());
    Elige(dialogo->arrayEmpresas, "    7");
    dialogo->dtpDe->dValue(Fecha{2024, 3, 1, 0, 0, 0});
    dialogo->dtpA->dValue(Fecha{2024, 3, 15, 0, 0, 0});
    Genera(dialogo);

    EXPECT_EQ(Dado("empresa"), Valor(7LL));
    EXPECT_EQ(Dado("finicial"), Valor(Fecha{2024, 3, 1, 0, 0, 0}));
    const std::string texto = TextoDelVisor(Visores().back());
    EXPECT_NE(texto.find("Empresa: 7"), std::string::npos) << texto;
    EXPECT_NE(texto.find("10:00:02"), std::string::npos);
    EXPECT_EQ(texto.find("09:00:01"), std::string::npos);
}

// The seed has three systems, whichever order the combo uses. US has three functions and NOM two,
// so the starting count depends on the system shown.
TEST_F(Filtros, ElegirUnSistemaRecargaSusFunciones) {
    auto* dialogo = TForm::New<TFiltroBitacoraFuncion>(Application);
    auto items = dialogo->cmbSistema->aItems();
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"NOM", "US", "VAC"}));
    // At start the functions are those of the system the combo shows.
    auto funciones = dialogo->cmbFuncion->aItems();
    EXPECT_EQ(funciones.size(), dialogo->cmbSistema->cText() == "US" ? 3u : 2u);

    dialogo->cmbSistema->SelectString("US");
    // The test calls the change handler itself after SelectString, as the combo's event would.
    dialogo->cmbSistemaChange(dialogo->cmbSistema);
    funciones = dialogo->cmbFuncion->aItems();
    std::sort(funciones.begin(), funciones.end());
    EXPECT_EQ(funciones, (std::vector<std::string>{"A", "B", "R"}));

    dialogo->cmbSistema->SelectString("VAC");
    dialogo->cmbSistemaChange(dialogo->cmbSistema);
    // A system without functions leaves NINGUNO as the only item, and Generar then passes it as
    // funcion.
    EXPECT_EQ(dialogo->cmbFuncion->aItems(), std::vector<std::string>{"NINGUNO"});

    dialogo->optSistema->lChecked(true);
    dialogo->optFuncion->lChecked(true);
    Genera(dialogo);
    EXPECT_EQ(Dado("sistema"), Valor("VAC"));
    EXPECT_EQ(Dado("funcion"), Valor("NINGUNO"));
    // The company option was not checked, so empresa stays 0.
    EXPECT_EQ(Dado("empresa"), Valor(0LL));
}

// The chosen user and system reach the report as their list text. The window 01/02–31/03 keeps the
// 23:59:55 row of 29/02 for the chosen user and drops 09:00:01, which belongs to another user.
TEST_F(Filtros, UsuarioYSistemaElegidosLleganComoSeLeyeron) {
    auto* dialogo = TForm::New<TFiltroBitacoraUsuario>(Application);
    EXPECT_EQ(dialogo->arrayUsuario->aArrayCompleto().size(), 3u);
    dialogo->optUsuario->lChecked(true);
    Elige(dialogo->arrayUsuario, "beto");
    dialogo->optSistema->lChecked(true);
    Elige(dialogo->arraySistema, "NOM");
    dialogo->dtpDe->dValue(Fecha{2024, 2, 1, 0, 0, 0});
    dialogo->dtpA->dValue(Fecha{2024, 3, 31, 0, 0, 0});
    Genera(dialogo);
    EXPECT_EQ(Dado("usuario"), Valor("beto"));
    EXPECT_EQ(Dado("sistema"), Valor("NOM"));
    const std::string texto = TextoDelVisor(Visores().back());
    EXPECT_NE(texto.find("23:59:55"), std::string::npos);
    EXPECT_EQ(texto.find("09:00:01"), std::string::npos);
}

// Points config.ini at the unseeded "vacia" before any dialog is made, so each loads from empty
// tables. The lists show one blank row whose code is "", which gives empresa 0 and usuario "".
// Both combos of the function dialog hold only NINGUNO, and no warning is raised.
TEST_F(Filtros, TablasVaciasDejanUnRenglonEnBlancoYNinguno) {
    BaseEnConfig("vacia");
    auto* fecha = TForm::New<TFiltroBitacoraFecha>(Application);
    EXPECT_EQ(Codigos(fecha->arrayEmpresas), std::vector<std::string>{""});
    fecha->optempresa->lChecked(true);
    Genera(fecha);
    EXPECT_EQ(Dado("empresa"), Valor(0LL));

    auto* permisos = TForm::New<TFiltroUsuarioPermisos>(Application);
    EXPECT_EQ(Codigos(permisos->arrayUsuario), std::vector<std::string>{""});
    permisos->optUsuarios->lChecked(true);
    Genera(permisos);
    EXPECT_EQ(Dado("usuario"), Valor(""));

    auto* funOpt = TForm::New<TFiltroFunOpt>(Application);
    EXPECT_EQ(Codigos(funOpt->arraySistema), std::vector<std::string>{""});

    auto* funcion = TForm::New<TFiltroBitacoraFuncion>(Application);
    EXPECT_EQ(funcion->cmbSistema->aItems(), std::vector<std::string>{"NINGUNO"});
    EXPECT_EQ(funcion->cmbFuncion->aItems(), std::vector<std::string>{"NINGUNO"});
    EXPECT_TRUE(avisos.Mensajes().empty());
}

} // namespace
