// The keyboard in a window: Tab walks the controls in reading order whatever order the layout
// made them in, grids and their filter bar included, and the buttons get Alt accelerators
// that do not clash.
#include "FormaPrueba.h"
#include "Gestos.h"
#include "PruebaFormas.h"
#include "ui/Aceleradores.h"
#include "ui/TArrayBrowse.h"
#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TEdit.h"
#include "ui/TGroupBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

class Teclado : public PruebaFormas {
protected:
    template <class Control> Control* Pon(TControl* padre, int l, int t, int w, int h) {
        auto* control = new Control(padre);
        control->SetBounds(l, t, w, h);
        return control;
    }

    TButton* Boton(int l, int t, const char* texto) {
        auto* boton = Pon<TButton>(forma, l, t, 80, 26);
        boton->cText(texto);
        boton->Create();
        return boton;
    }

    void Activa() {
        forma->Show();
        forma->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma->Widget()));
    }

    // The widgets Tab visits from the first one until it comes back to it.
    static std::vector<QWidget*> Recorrido(QWidget* primero) {
        std::vector<QWidget*> vistos;
        primero->setFocus();
        for (int i = 0; i < 50 && QApplication::focusWidget(); ++i) {
            QWidget* actual = QApplication::focusWidget();
            if (!vistos.empty() && actual == vistos.front()) {
                break;
            }
            vistos.push_back(actual);
            QTest::keyClick(actual, Qt::Key_Tab);
        }
        return vistos;
    }

    FormaPrueba* forma = FormaPrueba::New();
};

TEST_F(Teclado, TabSigueElOrdenDeLecturaYEntraEnGruposYRejillas) {
    // Made bottom-up and right-to-left, as a layout may make them.
    TButton* guardar = Boton(200, 190, "Guardar");
    TButton* nuevo = Boton(110, 190, "Nuevo");
    auto* grid = Pon<TArrayBrowse>(forma, 10, 90, 280, 90);
    new TArrayBrwColumn(grid);
    grid->lFilterBar(true);
    grid->Create();
    grid->SetArray({{"uno"}, {"dos"}});
    auto* grupo = Pon<TGroupBox>(forma, 10, 40, 280, 45);
    grupo->Create();
    auto* casilla = Pon<TCheckBox>(grupo, 150, 18, 100, 20);
    casilla->Create();
    auto* dentro = Pon<TEdit>(grupo, 10, 16, 100, 22); // a little higher: still the same row
    dentro->Create();
    auto* derecha = Pon<TEdit>(forma, 150, 12, 100, 22);
    derecha->Create();
    auto* izquierda = Pon<TEdit>(forma, 10, 10, 100, 22);
    izquierda->Create();
    Activa();

    const std::vector<QWidget*> esperado = {
        izquierda->Widget(), derecha->Widget(),   dentro->Widget(), casilla->Widget(),
        grid->Vista(),       grid->CajaFiltro(1), nuevo->Widget(),  guardar->Widget()};
    const std::vector<QWidget*> visto = Recorrido(izquierda->Widget());
    ASSERT_EQ(visto.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(visto[i], esperado[i]) << "paso " << i;
    }
}

TEST_F(Teclado, LosBotonesTomanUnaInicialLibreYAltLosPulsa) {
    TButton* guardar = Boton(10, 190, "Guardar");
    TButton* generar = Boton(100, 190, "Generar reporte"); // G taken: the R of "reporte"
    TButton* gira = Boton(190, 190, "Gira");               // no free initial: none
    TButton* propio = Boton(10, 150, "&Borrar");           // its own stays
    TButton* borrador = Boton(100, 150, "Borrador");       // B taken by "&Borrar"
    int pulsados = 0;
    generar->OnClick = [&](TControl*) { ++pulsados; };
    Activa();

    auto texto = [](TButton* b) { return static_cast<QAbstractButton*>(b->Widget())->text(); };
    EXPECT_EQ(texto(guardar), "&Guardar");
    EXPECT_EQ(texto(generar), "Generar &reporte");
    EXPECT_EQ(texto(gira), "Gira");
    EXPECT_EQ(texto(propio), "&Borrar");
    EXPECT_EQ(texto(borrador), "Borrador");
    // The program still reads and writes its captions without the mark.
    EXPECT_EQ(guardar->cText(), "Guardar");
    EXPECT_EQ(propio->cText(), "&Borrar");
    EXPECT_EQ(Aceleradores::Letra("A&&B"), QChar());

    Gestos::TeclaPorVentana(forma->Widget(), Qt::Key_R, Qt::AltModifier);
    // The button shows itself pressed for a moment, then clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pulsados == 1; }, 2000));
}

} // namespace
