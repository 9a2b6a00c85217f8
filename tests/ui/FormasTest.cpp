/*
 * Tests of how the application keeps its forms. They cover which form is the main one, when Run
 * returns, how ShowModal blocks, how the client area and anchored controls size, the close box and
 * menu actions. Each test builds FormaPrueba forms through the PruebaFormas fixture. Procesa is
 * called before checks that the tests only expect to hold after the queued work has run.
 */
#include "FormaPrueba.h"
#include "PruebaFormas.h"
#include "ui/TEdit.h"
#include "ui/TMenu.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

using Formas = PruebaFormas;

// The main form is the first one shown. Once it closes, the role goes to the first visible form
// left, segunda, and not to oculta, even though oculta was created earlier and stays in aForms.
TEST_F(Formas, ElPrimerFormularioEsElPrincipalYLoTomaElPrimeroVisibleQueQueda) {
    FormaPrueba* primera = FormaPrueba::New();
    primera->Show();
    FormaPrueba* oculta = FormaPrueba::New();
    FormaPrueba* segunda = FormaPrueba::New();
    segunda->Show();
    EXPECT_EQ(Application->oMainForm(), primera);

    primera->Close();
    EXPECT_TRUE(primera->lClosed());
    EXPECT_FALSE(primera->lVisible());
    // The main form and the form list are only checked after Procesa, not straight after Close.
    Procesa();

    EXPECT_EQ(Application->oMainForm(), segunda);
    EXPECT_EQ(Application->aForms(), (std::vector<TForm*>{oculta, segunda}));
}

TEST_F(Formas, RunTerminaCuandoSeCierraLaPrincipalAunqueQuedenOcultas) {
    FormaPrueba* principal = FormaPrueba::New();
    principal->Show();
    FormaPrueba::New(); // never shown
    // singleShot(0) queues the close, so it runs inside the event loop that Run starts.
    QTimer::singleShot(0, [principal] { principal->Close(); });

    // Run returns once the main form closes, even though a never-shown form remains, and that
    // hidden form leaves the list too.
    Application->Run();

    EXPECT_TRUE(Application->aForms().empty());
    EXPECT_EQ(Application->oMainForm(), nullptr);
}

TEST_F(Formas, CambiarDePantallaMantieneElProgramaHastaQueSeCierraLaUltima) {
    FormaPrueba* login = FormaPrueba::New();
    login->Show();
    FormaPrueba* siguiente = nullptr;
    // This mimics switching screens: the next form opens and shows before the current one closes,
    // so a visible form always exists and Run keeps going until the last close.
    QTimer::singleShot(0, [&] {
        // As a screen does from a handler: open the next one, then close itself.
        siguiente = FormaPrueba::New();
        siguiente->Show();
        login->Close();
        // This second deferred step runs after login has closed, so by then the main role has
        // passed to siguiente.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(Application->oMainForm(), siguiente);
            siguiente->Close();
        });
    });

    Application->Run();

    EXPECT_TRUE(Application->aForms().empty());
}

TEST_F(Formas, UnFormularioCerradoEnSuInicializacionSigueCerradoAlMostrarlo) {
    FormaPrueba* otra = nullptr;
    // The callback runs during initialisation, before the form is visible. It opens and shows
    // another form, then closes its own.
    FormaPrueba* forma = FormaPrueba::New([&](FormaPrueba* yo) {
        EXPECT_FALSE(yo->lVisible());
        otra = FormaPrueba::New();
        otra->Show();
        yo->Close();
    });

    // As start-up does: show the first form and run.
    forma->Show();
    // Show does not reopen a form that closed itself while initialising.
    EXPECT_FALSE(forma->lVisible());
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(Application->aForms(), (std::vector<TForm*>{otra}));
        EXPECT_EQ(Application->oMainForm(), otra);
        otra->Close();
    });
    Application->Run();

    EXPECT_TRUE(Application->aForms().empty());
}

TEST_F(Formas, SinFormularioVisibleRunVuelveEnseguida) {
    // The only form closes itself on initialisation, so nothing is visible and Run must return
    // without anything in the queue.
    FormaPrueba::New([](FormaPrueba* yo) { yo->Close(); })->Show();

    Application->Run();

    EXPECT_TRUE(Application->aForms().empty());
}

TEST_F(Formas, ShowModalBloqueaLasDemasYVuelveAlCerrarse) {
    FormaPrueba* principal = FormaPrueba::New();
    principal->Show();
    FormaPrueba* dialogo = FormaPrueba::New();
    QWidget* modal = nullptr;
    QTimer::singleShot(0, [&] {
        // ShowModal only returns once the dialog closes, so the modal widget has to be captured
        // from inside its loop.
        modal = QApplication::activeModalWidget();
        dialogo->Close();
    });

    dialogo->ShowModal();

    EXPECT_EQ(modal, dialogo->Widget());
    Procesa();
    EXPECT_EQ(Application->aForms(), (std::vector<TForm*>{principal}));
}

TEST_F(Formas, ElAreaClienteDecideElTamanoYLosControlesAncladosLaSiguen) {
    FormaPrueba* forma = FormaPrueba::New();
    // Worked numbers: 308 - 300 leaves 8 for the horizontal frame, and 234 - 200 leaves 34 for the
    // vertical one.
    EXPECT_EQ(forma->nClientWidth(), 300); // outer 308 x 234 less the frame
    EXPECT_EQ(forma->nClientHeight(), 200);
    forma->nClientWidth(400);
    forma->nClientHeight(300);

    auto* estirada = new TEdit(forma);
    estirada->SetBounds(10, 10, 380, 20);
    // With 15, the edit follows both the width and the height of the client area, as the checks
    // below show.
    estirada->nAnchors(15);
    auto* abajoDerecha = new TEdit(forma);
    abajoDerecha->SetBounds(300, 270, 90, 20);
    abajoDerecha->nAnchors(TControl::kDerecha | TControl::kAbajo);
    auto* fija = new TEdit(forma);
    fija->SetBounds(10, 40, 50, 20);

    // A menu bar takes its room above the client area, which keeps its size.
    auto* menu = new TMenu(forma);
    menu->BeginMenu();
    menu->AddItem("&Archivo");
    menu->EndMenu();
    EXPECT_EQ(forma->nClientHeight(), 300);
    EXPECT_GT(forma->Widget()->height(), 300);

    forma->Show();
    forma->nClientWidth(500);
    forma->nClientHeight(350);
    Procesa();

    // Traced: the client grows by 100 in width (400 to 500) and 50 in height (300 to 350). So
    // estirada becomes 380 + 100 = 480 wide and 20 + 50 = 70 high, abajoDerecha moves to 300 + 100
    // = 400 left and 270 + 50 = 320 top, and fija keeps its place.
    EXPECT_EQ(estirada->nWidth(), 480);
    EXPECT_EQ(estirada->nHeight(), 70);
    EXPECT_EQ(abajoDerecha->nLeft(), 400);
    EXPECT_EQ(abajoDerecha->nTop(), 320);
    EXPECT_EQ(fija->nLeft(), 10);
    EXPECT_EQ(fija->nWidth(), 50);
    // The size message carries the client size, width in the low 16 bits.
    EXPECT_EQ(forma->ultimoLParam, 500L | (350L << 16));
}

TEST_F(Formas, SinCajaDeCierreElUsuarioNoLoCierra) {
    FormaPrueba* forma = FormaPrueba::New();
    // With no close box, a window manager close request is ignored and the form stays visible.
    // Turning it back on lets the same request close the form.
    forma->lSysMenu(false);
    forma->Show();

    forma->Widget()->close(); // what the window manager's close request does

    EXPECT_TRUE(forma->lVisible());
    forma->lSysMenu(true);
    forma->Widget()->close();
    EXPECT_TRUE(forma->lClosed());
}

TEST_F(Formas, ElMenuLlamaASuAccionConElItemYElMenu) {
    FormaPrueba* forma = FormaPrueba::New();
    auto* menu = new TMenu(forma);
    TMenuItem* recibido = nullptr;
    TMenu* menuRecibido = nullptr;
    menu->BeginMenu();
    menu->AddItem("Archivo");
    // The nested BeginMenu builds a submenu under "Archivo". Even so, the action receives the
    // top-level menu.
    menu->BeginMenu();
    menu->AddItem("&Configurar Impresora", [&](TMenuItem* item, TMenu* m) {
        recibido = item;
        menuRecibido = m;
        Application->Printer().Setup(forma);
    });
    menu->AddSeparator();
    menu->AddItem("&Salir");
    menu->EndMenu();
    menu->EndMenu();

    // The item is found by its caption without the & mark.
    TMenuItem* impresora = menu->Item("Configurar Impresora");
    ASSERT_NE(impresora, nullptr);
    // Triggering the QAction directly runs the item's callback with no menu interaction needed.
    impresora->Accion()->trigger();

    EXPECT_EQ(recibido, impresora);
    EXPECT_EQ(menuRecibido, menu);
    EXPECT_EQ(dialogos.impresoras, (std::vector<TForm*>{forma}));
}
