/*
 * Tests the wrapped controls on a test form: which events fire for user input and which stay
 * silent for changes made by code. It also covers how edit boxes filter and convert typing, radio
 * grouping, trees and folder pages, Windows color numbers and fonts, and label sizing. Tests that
 * need focus call Activa first.
 */
#include "FormaPrueba.h"
#include "PruebaFormas.h"
#include "ui/Colores.h"
#include "ui/TCheckBox.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TFolder.h"
#include "ui/TFolderPage.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"
#include "ui/TRadio.h"
#include "ui/TTreeView.h"

#include <QColor>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

namespace {

// One fresh test form per test; PruebaFormas closes it afterwards.
class Controles : public PruebaFormas {
protected:
    Controles() : forma(FormaPrueba::New()) {}

    // Shows the form and waits until it is active: focus changes need an active window.
    void Activa() {
        forma->Show();
        forma->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma->Widget()));
    }

    FormaPrueba* forma;
};

} // namespace

TEST_F(Controles, LaCasillaSoloAvisaLoQueHaceElUsuario) {
    auto* chk = new TCheckBox(forma);
    chk->SetBounds(10, 10, 150, 20);
    chk->cText("Autentificación Windows");
    chk->Create();
    int clics = 0, cambios = 0;
    chk->OnClick = [&](TControl* sender) {
        EXPECT_EQ(sender, chk);
        ++clics;
    };
    chk->OnChange = [&](TControl*) { ++cambios; };
    forma->Show();

    // Changes made by code fire neither OnClick nor OnChange.
    chk->lChecked(true);
    chk->lChecked(false);
    EXPECT_EQ(clics + cambios, 0);

    // One real click ticks the box and fires each event once.
    QTest::mouseClick(chk->Widget(), Qt::LeftButton);
    EXPECT_TRUE(chk->lChecked());
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(cambios, 1);
}

TEST_F(Controles, LaListaSoloAvisaLosCambiosDelUsuario) {
    auto* cmb = new TComboBox(forma);
    cmb->SetBounds(10, 10, 150, 20);
    cmb->nStyle(1);
    int cambios = 0;
    cmb->OnChange = [&](TControl*) { ++cambios; };
    for (const char* texto : {"Nómina", "Personal", "Control"}) {
        cmb->AddItem(texto);
    }
    // SelectString reports whether the text was among the items; a missing one gives false.
    EXPECT_TRUE(cmb->SelectString("Control"));
    EXPECT_FALSE(cmb->SelectString("No existe"));
    cmb->cText("Personal");
    EXPECT_EQ(cmb->cText(), "Personal");
    // Neither SelectString nor cText counted as a change.
    EXPECT_EQ(cambios, 0);

    // From Personal, the second item, Down moves to Control and fires OnChange once.
    QTest::keyClick(cmb->Widget(), Qt::Key_Down);
    EXPECT_EQ(cmb->cText(), "Control");
    EXPECT_EQ(cambios, 1);

    // Emptying the items fires no change either.
    cmb->aItems({});
    EXPECT_TRUE(cmb->aItems().empty());
    EXPECT_EQ(cambios, 1);
}

TEST_F(Controles, LaCajaAvisaAlPerderElFoco) {
    auto* txtPassword = new TEdit(forma);
    txtPassword->SetBounds(10, 10, 100, 20);
    auto* txtConfirmacion = new TEdit(forma);
    txtConfirmacion->SetBounds(10, 40, 100, 20);
    int salidas = 0;
    txtPassword->OnExit = [&](TControl* sender) {
        EXPECT_EQ(sender, txtPassword);
        ++salidas;
    };
    Activa();
    txtPassword->SetFocus();
    QTest::keyClicks(txtPassword->Widget(), "secreto");
    // Typing alone does not fire OnExit; only leaving the box does.
    EXPECT_EQ(salidas, 0);

    // Tab moves focus to txtConfirmacion, which fires OnExit on txtPassword once.
    QTest::keyClick(txtPassword->Widget(), Qt::Key_Tab);

    EXPECT_TRUE(txtConfirmacion->Widget()->hasFocus());
    EXPECT_EQ(salidas, 1);
}

TEST_F(Controles, LaCajaFiltraYFuerzaLoQueSeEscribe) {
    struct Caso {
        bool numerica;
        int caso;
        const char* tecleado;
        const char* queda;
    };
    // nCharCase 1 turns typing to upper case and 2 to lower. A numeric box drops every character
    // but digits, so "a1b2-3" keeps "123".
    const Caso casos[] = {
        {false, 0, "Juan Perez", "Juan Perez"},
        {false, 1, "juan", "JUAN"},
        {false, 2, "JuAn", "juan"},
        {true, 0, "a1b2-3", "123"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        auto* txt = new TEdit(forma);
        txt->lNumeric(caso.numerica);
        txt->nCharCase(caso.caso);
        QTest::keyClicks(txt->Widget(), QString::fromUtf8(caso.tecleado));
        EXPECT_EQ(txt->Value(), caso.queda);
    }
    // What code sets is kept as it is.
    auto* minusculas = new TEdit(forma);
    minusculas->nCharCase(2);
    minusculas->Value("Admin");
    EXPECT_EQ(minusculas->Value(), "Admin");
}

TEST_F(Controles, LaCajaEnmascaradaMuestraElCaracterElegido) {
    auto* txt = new TEdit(forma);
    txt->lPassword(true);
    txt->cPasswordChar("Ï");
    QTest::keyClicks(txt->Widget(), "abc");

    // The mask character is shown in place of each character typed, while Value keeps the real
    // text.
    EXPECT_EQ(txt->Value(), "abc");
    EXPECT_EQ(static_cast<QLineEdit*>(txt->Widget())->displayText(), QStringLiteral("ÏÏÏ"));
}

TEST_F(Controles, LasOpcionesSeExcluyenDentroDeSuContenedor) {
    auto* grupo = new TGroupBox(forma);
    auto* uno = new TRadio(grupo);
    auto* dos = new TRadio(grupo);
    auto* fuera = new TRadio(forma);
    // fuera is outside the group box, so checking dos clears uno but leaves fuera checked.
    uno->lChecked(true);
    fuera->lChecked(true);

    dos->lChecked(true);

    EXPECT_FALSE(uno->lChecked());
    EXPECT_TRUE(dos->lChecked());
    EXPECT_TRUE(fuera->lChecked());
}

TEST_F(Controles, ArbolYCarpetas) {
    auto* tree = new TTreeView(forma);
    TTreeItem* primero = tree->AddItem("Bitacora por Fecha");
    tree->AddItem("Bitacora por Función");
    // No item is selected until Select is called.
    EXPECT_EQ(tree->GetSelectedItem(), nullptr);
    tree->Select(primero);
    ASSERT_NE(tree->GetSelectedItem(), nullptr);
    EXPECT_EQ(tree->GetSelectedItem()->cText(), "Bitacora por Fecha");

    auto* folder = new TFolder(forma);
    auto* datos = new TFolderPage(folder);
    datos->cText("Datos Usuario");
    auto* perfiles = new TFolderPage(folder);
    perfiles->cText("Perfiles del Usuario");
    perfiles->Select();
    // With two pages, selecting the second gives nIndex 2: the index counts from 1.
    EXPECT_EQ(folder->nIndex(), 2);
    EXPECT_EQ(datos->cText(), "Datos Usuario");
    // Disabling the folder disables its pages' widgets too.
    folder->lEnabled(false);
    EXPECT_FALSE(datos->Widget()->isEnabled());
}

TEST_F(Controles, ColoresYFuentesDeWindows) {
    struct Caso {
        long numero;
        QColor color;
    };
    // The numbers are Windows color values with red in the low byte: 255 is red, and 8388608 (128
    // in the third byte) is blue 128. The conversion is checked both ways.
    for (const Caso& caso : {Caso{0, Qt::black}, Caso{128, QColor(128, 0, 0)}, Caso{255, Qt::red},
                             Caso{8388608, QColor(0, 0, 128)}, Caso{16777215, Qt::white}}) {
        EXPECT_EQ(Colores::AQt(caso.numero), caso.color) << caso.numero;
        EXPECT_EQ(Colores::DeQt(caso.color), caso.numero);
    }
    auto* lbl = new TLabel(forma);
    lbl->nClrText(8388608);
    EXPECT_EQ(lbl->nClrText(), 8388608);

    // The Windows faces of the layouts are drawn with a metric-compatible face.
    for (const char* cara : {"MS Sans Serif", "Tahoma"}) {
        EXPECT_EQ(QFontInfo(TFont::Create(cara, 10).Qt()).family(), "Liberation Sans") << cara;
    }
    // Setting a font of its own clears lParentFont, and the fourth argument 700 here comes back as
    // bold.
    lbl->oFont(TFont::Create("MS Sans Serif", 12, 0, 700));
    EXPECT_FALSE(lbl->lParentFont());
    EXPECT_TRUE(lbl->oFont().lBold());
}

TEST_F(Controles, LaEtiquetaDeUnaLineaCreceEnLugarDeCortarSuTexto) {
    const std::string texto = "Numeros Requeridos de la politica";
    struct Caso {
        int nAlignment;
        bool lMultiline;
        bool crece;
    };
    // Only the case with nAlignment 0 and one line grows past the 40 it was given. Other
    // alignments and multi-line labels keep their width, and every case keeps its left edge at 10.
    for (const Caso caso : {Caso{0, false, true}, Caso{6, false, false}, Caso{2, false, false},
                            Caso{0, true, false}}) {
        auto* lbl = new TLabel(forma);
        lbl->SetBounds(10, 10, 40, 14);
        lbl->nAlignment(caso.nAlignment);
        lbl->lMultiline(caso.lMultiline);
        lbl->cText(texto);
        lbl->Create();
        EXPECT_EQ(lbl->nWidth() > 40, caso.crece) << caso.nAlignment << " " << caso.lMultiline;
        EXPECT_EQ(lbl->nLeft(), 10);
    }
}
