// The frame of the main screens, seen on the users screen over the demo company.
#include "screens/PantallaPrincipal.h"

#include "PantallasDemo.h"
#include "screens/frmConfiguracion.h"
#include "screens/frmPerfiles.h"
#include "screens/frmUsuarios.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <string>
#include <vector>

namespace {

// Fixture for the frame around the users screen. Abre opens the screen logged in as the given
// user, and Menu fires a menu entry found by its caption.
class MarcoPrincipal : public PantallasDemo {
protected:
    TUsuarios* Abre(const std::string& usuario = DemoEmpresa::kUsuario) {
        return AbreComo<TUsuarios>(usuario);
    }

    static void Menu(TPantallaPrincipal* p, const std::string& item) {
        TMenuItem* opcion = p->oMenu->Item(item);
        // A missing item fails the test, but an ASSERT inside a helper returns only from the
        // helper, so the caller goes on.
        ASSERT_NE(opcion, nullptr) << item;
        // Fires with the item as sender and the menu as second argument.
        opcion->OnClick.Dispara(opcion, p->oMenu);
    }
};

TEST_F(MarcoPrincipal, ReportesBarraDeEstadoYMenu) {
    TUsuarios* u = Abre();

    std::vector<std::string> reportes;
    for (const auto& item : u->treeReportes->aItems()) {
        reportes.push_back(item->cText());
    }
    // The seven reports in this exact order, compared by each item's caption.
    EXPECT_EQ(reportes, (std::vector<std::string>{"Bitacora por Fecha", "Bitacora por Función",
                                                  "Bitacora por Usuario", "Usuario Expiración",
                                                  "Permisos por Usuario", "Historico de Usuario",
                                                  "Funciones/Opciones por Sistema"}));
    // Nothing is selected at first, which is why Generar does nothing in the next test.
    EXPECT_EQ(u->treeReportes->GetSelectedItem(), nullptr);
    // Two panels, read with indexes 1 and 2.
    ASSERT_EQ(u->oStatusBar1->nItems(), 2);
    EXPECT_EQ(u->oStatusBar1->GetText(1), "Velkor SISTEMAS");
    EXPECT_EQ(u->oStatusBar1->GetText(2), "Velkor Usuarios - Actualizado en:  10 Nov. 2006");
    EXPECT_EQ(u->oImage1->oPicture(), "titUsuarios");
    // Maximized, with a client area of 1024 by 712.
    EXPECT_EQ(u->nShowMode(), TForm::kMaximizada);
    EXPECT_EQ(u->nClientWidth(), 1024);
    EXPECT_EQ(u->nClientHeight(), 712);

    Menu(u, "Configurar Impresora");
    // The printer setup dialog is recorded once, with the screen as its owner.
    ASSERT_EQ(dialogos.impresoras.size(), 1u);
    EXPECT_EQ(dialogos.impresoras[0], u);
    Menu(u, "Acerca de...");
    // The About text is one line, a newline, then the fixed rights text.
    EXPECT_EQ(dialogos.acercaDe,
              (std::vector<std::string>{"Prueba\n" + std::string(TPantallaPrincipal::kDerechos)}));
    EXPECT_FALSE(u->lClosed());
    Menu(u, "Salir");
    EXPECT_TRUE(u->lClosed());
}

// With no report selected, Generar does nothing, and Usuarios does nothing while the users screen
// is the one open; oBtnBmp1 closes the screen.
TEST_F(MarcoPrincipal, UsuariosYGenerarSinReporteNoHacenNada) {
    TUsuarios* u = Abre();
    Pulsa(u->btnUsuarios);
    Pulsa(u->btnReporte);
    EXPECT_FALSE(u->lClosed());
    // Still a single form open and no message: neither button created anything.
    EXPECT_EQ(Abiertas<TForm>().size(), 1u);
    EXPECT_TRUE(avisos.Mensajes().empty());

    Pulsa(u->oBtnBmp1);
    EXPECT_TRUE(u->lClosed());
}

TEST_F(MarcoPrincipal, ConfiguracionAbreOtraVentanaCadaVezConLaCuentaDeLaPantalla) {
    TUsuarios* u = Abre();
    // Each press opens a new configuration window instead of reusing the first.
    Pulsa(u->btnConfiguracion);
    Pulsa(u->btnConfiguracion);

    const auto configs = Abiertas<TConfig>();
    ASSERT_EQ(configs.size(), 2u);
    for (TConfig* c : configs) {
        // Every window shares the screen's objUsuario, which for the default user is
        // Administrador.
        EXPECT_EQ(c->objUsuario, u->objUsuario);
        EXPECT_TRUE(c->lVisible());
    }
    EXPECT_FALSE(u->lClosed());
    EXPECT_EQ(u->objUsuario->GetUsuario(), "Administrador");
    // The second one does not hide behind the first.
    EXPECT_EQ(configs[1]->nLeft() - configs[0]->nLeft(), 30);
    // The second window is offset 30 pixels down as well as right.
    EXPECT_EQ(configs[1]->nTop() - configs[0]->nTop(), 30);
}

// The R1 and C1 grants come from capturista's profiles. 5 enables only Generar, and 5 plus 6
// enables both, the union of their grants.
TEST_F(MarcoPrincipal, GenerarYConfiguracionSiguenLosPermisosR1YC1) {
    // capturista's profiles, and what each grants of the side bar.
    const struct {
        const char* perfiles;
        bool reportes;
        bool configuracion;
    } casos[] = {
        {"", false, false},
        {"5", true, false},  // the auditor: R1 only
        {"5,6", true, true}, // and the administrator: the union of both
    };
    for (const auto& c : casos) {
        // Each case first strips capturista back to profile 1 alone, so a previous case's profiles
        // do not carry over.
        EjecutaEnDemo("delete from perfil_usuarios where usuario = 'capturista' and idPerfil <> 1");
        // An empty list inserts nothing, leaving only profile 1, which enables neither button.
        if (*c.perfiles != '\0') {
            // Copies the listed ids from perfiles; for example, "5,6" becomes in (5,6) and adds
            // two rows.
            EjecutaEnDemo(std::string("insert into perfil_usuarios select idPerfil, 'capturista' "
                                      "from perfiles where idPerfil in (") +
                          c.perfiles + ")");
        }
        TUsuarios* u = Abre("capturista");
        EXPECT_EQ(u->btnReporte->lEnabled(), c.reportes) << c.perfiles;
        EXPECT_EQ(u->btnConfiguracion->lEnabled(), c.configuracion) << c.perfiles;
        // The report list stays enabled whatever the grants; only the buttons follow them.
        EXPECT_TRUE(u->treeReportes->lEnabled());
        u->Close();
    }
}

// Perfiles replaces the users screen instead of opening beside it, and a screen's own button does
// nothing on that screen. Grants are read again each time a screen opens: once C1 is taken from
// profile 6, the reopened users screen disables Configuración but keeps Generar.
TEST_F(MarcoPrincipal, UsuariosYPerfilesSeRelevanYCadaUnoPreguntaLosPermisosDeNuevo) {
    TUsuarios* u = Abre();
    Pulsa(u->btnPerfiles);
    EXPECT_TRUE(u->lClosed());
    ASSERT_EQ(Abiertas<TPerfiles>().size(), 1u);
    TPerfiles* p = Abiertas<TPerfiles>()[0];
    EXPECT_EQ(p->oImage1->oPicture(), "titPerfiles");
    EXPECT_TRUE(p->btnConfiguracion->lEnabled());

    Pulsa(p->btnPerfiles); // this screen is already open
    EXPECT_FALSE(p->lClosed());
    EXPECT_EQ(Abiertas<TForm>().size(), 1u);

    // A grant taken away meanwhile counts on the next screen.
    EjecutaEnDemo("delete from perfil_funcion where idPerfil = 6 and opcion = 'C1'");
    Pulsa(p->btnUsuarios);
    EXPECT_TRUE(p->lClosed());
    ASSERT_EQ(Abiertas<TUsuarios>().size(), 1u);
    EXPECT_FALSE(Abiertas<TUsuarios>()[0]->btnConfiguracion->lEnabled());
    EXPECT_TRUE(Abiertas<TUsuarios>()[0]->btnReporte->lEnabled());
    EXPECT_TRUE(avisos.Mensajes().empty());
}

} // namespace

namespace {

// Checks the layout in the real tree widget. All seven rows must lie inside the visible area, each
// caption must be wrapped at word breaks within its row, and the last row must be taller than the
// first because its caption wraps.
TEST_F(MarcoPrincipal, LaListaDeReportesMuestraLosSiete) {
    TUsuarios* u = Abre();
    auto* arbol = qobject_cast<QTreeWidget*>(u->treeReportes->Widget());
    ASSERT_NE(arbol, nullptr);
    ASSERT_EQ(arbol->topLevelItemCount(), 7);
    QCoreApplication::processEvents(); // the list lays its rows out once it is shown
    const QRect ultimo = arbol->visualItemRect(arbol->topLevelItem(6));
    EXPECT_FALSE(ultimo.isEmpty());
    EXPECT_LE(ultimo.bottom(), arbol->viewport()->height());
    // Each name whole: broken between words where it is wider than the list, never cut.
    for (int i = 0; i < arbol->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = arbol->topLevelItem(i);
        const QRect fila = arbol->visualItemRect(item);
        // Lays the caption out word-wrapped in the row width less 8 pixels, with up to 1000 pixels
        // of height; the resulting box must fit inside the row.
        const QRect texto = arbol->fontMetrics().boundingRect(QRect(0, 0, fila.width() - 8, 1000),
                                                              Qt::TextWordWrap, item->text(0));
        EXPECT_LE(texto.height(), fila.height()) << item->text(0).toStdString();
        EXPECT_LE(texto.width(), fila.width()) << item->text(0).toStdString();
    }
    EXPECT_GT(ultimo.height(), arbol->visualItemRect(arbol->topLevelItem(0)).height());
}

} // namespace
