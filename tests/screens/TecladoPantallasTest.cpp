// The main screens from the keyboard alone: Tab walks them as they read, the main buttons
// answer Alt and their initial, and the grids and their filter bars are reached.
#include "PantallasDemo.h"
#include "screens/frmPerfiles.h"
#include "screens/frmUsuarios.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

class Teclado : public PantallasDemo {
protected:
    template <class Pantalla> Pantalla* Activa() {
        auto* pantalla = AbreComo<Pantalla>(DemoEmpresa::kUsuario);
        pantalla->Widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(pantalla->Widget()));
        return pantalla;
    }

    // Keys as the system delivers them to the window, shortcuts included.
    static void Alt(TForm* pantalla, Qt::Key letra) {
        Gestos::TeclaPorVentana(pantalla->Widget(), letra, Qt::AltModifier);
        Procesa();
    }
    static void Teclea(const QString& texto) {
        QTest::keyClicks(QApplication::focusWidget(), texto);
    }
    static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Runs until `hecho` holds: a button pressed with its accelerator clicks a moment later.
    static bool Espera(const std::function<bool()>& hecho) { return QTest::qWaitFor(hecho, 2000); }
};

TEST_F(Teclado, UnaCuentaNuevaSinRaton) {
    TUsuarios* u = Activa<TUsuarios>();
    Alt(u, Qt::Key_N);
    ASSERT_TRUE(Espera([&] { return u->txtUsuario->Widget()->hasFocus(); }));
    Teclea("teclado");
    Tab();
    Teclea("SIN RATÓN");
    Tab();
    Teclea("clave77");
    Tab();
    Teclea("clave77");
    Alt(u, Qt::Key_G);
    ASSERT_TRUE(Espera([&] { return !avisos.Textos().empty(); }));
    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"Datos guardados"}));
    const auto filas = ConsultaEnDemo("select descripcion from usuarios where usuario = 'teclado'");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].Texto(), "SIN RATÓN");
}

TEST_F(Teclado, LaRejillaYSuBarraDeFiltroSeAlcanzanConTab) {
    TPerfiles* p = Activa<TPerfiles>();
    QTableView* rejilla = p->arrayPerfiles->Vista();
    rejilla->setFocus();
    Tab();
    QWidget* caja = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(caja));
    EXPECT_TRUE(rejilla->isAncestorOf(caja)); // the grid's own filter bar
    const std::size_t todos = p->arrayPerfiles->aArrayData().size();
    Teclea("zzz-ninguno");
    EXPECT_LT(p->arrayPerfiles->aArrayData().size(), todos);
    // Shift+Tab goes back to the rows, whose keys move the current row.
    QTest::keyClick(caja, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), rejilla);

    // The profile's own buttons have their initials; the side bar's "Generar" gives way.
    EXPECT_EQ(p->btnNuevo->Widget()->property("text").toString(), "&Nuevo");
    EXPECT_EQ(p->btnGuardar->Widget()->property("text").toString(), "&Guardar");
    EXPECT_EQ(p->btnborrar->Widget()->property("text").toString(), "&Borrar");
    Alt(p, Qt::Key_N);
    EXPECT_TRUE(Espera([&] { return p->txtDescripcion->Widget()->hasFocus(); }));
}

} // namespace
