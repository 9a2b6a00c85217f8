// The profiles screen on the demo company: profiles 1-3 of NOMINA (1 is assigned to
// "capturista", with companies {1}, payrolls {1,2}, centres 102 and 103 and the options of
// functions A and R), 4 of PERSONAL, 5 and 6 of USUARIOS (6, the users administrator, is
// "Administrador"'s).
#include "screens/frmPerfiles.h"

#include "Gestos.h"
#include "PantallasDemo.h"
#include "screens/frmUsuarios.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// Fixture for the profiles screen. It opens the screen as a chosen user and has helpers that move
// lists as clicks do, read marks from every row including filtered ones, type into a grid's filter
// box, and read the profile tables back as text.
class PantallaPerfiles : public PantallasDemo {
protected:
    // Opens as the demo user unless another is named; "capturista" has fewer rights, as the
    // permissions test shows.
    TPerfiles* Abre(const std::string& usuario = DemoEmpresa::kUsuario) {
        return AbreComo<TPerfiles>(usuario);
    }

    static void DobleClic(TArrayBrowse* lista) { Gestos::DobleClic(lista, 0); }
    // The user ticks or clears a "Marcar Todas" box.
    static void Marca(TCheckBox* casilla, bool valor) { Gestos::Marca(casilla, valor); }

    // Moves a list to the row whose element `posicion` (trimmed) is `clave`, as a click does.
    static void IrA(TArrayBrowse* lista, const std::string& clave, std::size_t posicion = 1) {
        // Searches only the visible rows, not the full set, so a row hidden by a filter cannot be
        // reached this way.
        const ArrayBrwFilas filas = lista->aArrayData();
        for (std::size_t i = 0; i < filas.size(); ++i) {
            std::string t = filas[i][posicion].Texto();
            // Leading blanks are stripped because numeric columns are padded; profile 1 shows as "
            // 1".
            t.erase(0, t.find_first_not_of(' '));
            if (t == clave) {
                // GoTo takes a 1-based row, hence i + 1.
                lista->GoTo(static_cast<int>(i + 1));
                return;
            }
        }
        // When no row matches, the helper records a failure and leaves the list where it was.
        ADD_FAILURE() << "no row " << clave;
    }
    // Profile ids sit in column 0 of the profiles list, while in the other lists the key is in
    // column 1.
    static void Perfil(TPerfiles* p, const std::string& id) { IrA(p->arrayPerfiles, id, 0); }

    // Keys of the marked rows, hidden ones included.
    static Textos Marcadas(TArrayBrowse* lista) {
        Textos claves;
        for (const Fila& f : lista->aArrayCompleto()) {
            // Column 0 holds the grant mark, and a row counts only when that mark equals
            // kConcedido. aArrayCompleto also includes rows hidden by a filter.
            if (f[0].Texto() == TPerfiles::kConcedido) {
                claves.push_back(f[1].Texto());
            }
        }
        return claves;
    }
    static Textos Claves(TArrayBrowse* lista) {
        Textos claves;
        for (const Fila& f : lista->aArrayCompleto()) {
            claves.push_back(f[1].Texto());
        }
        return claves;
    }

    static void Filtra(TArrayBrowse* lista, int columna, const QString& texto) {
        QLineEdit* caja = lista->CajaFiltro(columna);
        // A fatal assertion in a void helper returns from this helper only; the test goes on.
        ASSERT_NE(caja, nullptr);
        for (const QChar c : texto) {
            // Each character is sent as a key press that carries only its text, delivered straight
            // to the filter box.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caja, &tecla);
        }
    }

    // A query's rows, each as its values joined by "/".
    Textos Filas(const std::string& sql) {
        Textos filas;
        for (const Fila& f : ConsultaEnDemo(sql)) {
            std::string t;
            for (const Valor& v : f) {
                // Values are joined by "/", so function A with option A1 reads "A/A1".
                t += (t.empty() ? "" : "/") + v.Texto();
            }
            filas.push_back(t);
        }
        return filas;
    }
    // Reads only the option of the audit rows for system "US".
    Textos Bitacora() { return Filas("select opcion from bitacora where sistema='US'"); }
    Textos Grants(const std::string& id) {
        // Ordered by function and option, so comparisons do not depend on insertion order.
        return Filas("select funcion, opcion from perfil_funcion where idPerfil=" + id +
                     " order by funcion, opcion");
    }
    Textos Centros(const std::string& id) {
        return Filas("select centro from perfil_centro where idPerfil=" + id + " order by centro");
    }
    std::string Lista(const std::string& columna, const std::string& id) {
        // The first row of a one-column query, such as "{1,3}" for a stored list.
        return Filas("select " + columna + " from perfiles where idPerfil=" + id).at(0);
    }
};

TEST_F(PantallaPerfiles, ArrancaConElPrimerPerfilYSusConcesiones) {
    TPerfiles* p = Abre();
    EXPECT_EQ(p->arrayPerfiles->aArrayData().size(), 6U);
    EXPECT_EQ(p->arrayPerfiles->GetValue(1).Texto(), "       1"); // picture "99999999"
    EXPECT_EQ(p->txtId->Value(), "1");
    EXPECT_EQ(p->txtDescripcion->Value(), "CAPTURISTA DE NÓMINA");
    EXPECT_EQ(p->txtSistema->cText(), "NOMINA");
    EXPECT_TRUE(p->optActualiza->lChecked());
    EXPECT_FALSE(p->optSueldos->lChecked());

    EXPECT_EQ(Marcadas(p->arrayEmpresas), (Textos{"1"}));
    EXPECT_EQ(Marcadas(p->oANominas), (Textos{"1", "2"}));
    EXPECT_EQ(Claves(p->oANominas), (Textos{"1", "2", "3", "4"})); // payroll 0 never offered
    EXPECT_EQ(Marcadas(p->oACentros), (Textos{"01000000000102", "01000000000103"}));
    EXPECT_EQ(Claves(p->oACentros).size(), 6U); // nor the blank centre and 99999999999997
    EXPECT_EQ(Claves(p->oAFunciones), (Textos{"A", "E", "N", "R"}));
    EXPECT_EQ(Marcadas(p->oAFunciones), (Textos{"A", "R"}));
    EXPECT_EQ(Marcadas(p->oAOpciones), (Textos{"A1", "A2"}));
    // The mark column's data callback maps a single blank to 1 and an empty string to 2.
    EXPECT_EQ(p->oAFunciones->aCols()[0]->OnGetData()(nullptr, " ", 0), 1);
    EXPECT_EQ(p->oAFunciones->aCols()[0]->OnGetData()(nullptr, "", 0), 2);

    // A saved profile is selected, so the tabs are enabled, the save-first label is hidden and the
    // folder stands on index 1.
    EXPECT_TRUE(p->oFolder1->lEnabled());
    EXPECT_FALSE(p->lblGuardar->lVisible());
    EXPECT_EQ(p->oFolder1->nIndex(), 1);
    EXPECT_TRUE(avisos.Mensajes().empty());
}

TEST_F(PantallaPerfiles, LaDescripcionNoAdmiteMasQueSuColumna) {
    TPerfiles* p = Abre();
    p->txtDescripcion->Value("");
    // 70 characters are typed and 60 are kept.
    QTest::keyClicks(p->txtDescripcion->Widget(), QString(70, QChar('d')));
    EXPECT_EQ(p->txtDescripcion->Value().size(), 60u);
}

TEST_F(PantallaPerfiles, SinPermisosSeApaganLosControlesDelPerfil) {
    // "capturista" can view the scope lists and go to users, but every control that changes a
    // profile or its grants is disabled.
    TPerfiles* p = Abre("capturista");
    for (TControl* c : std::initializer_list<TControl*>{
             p->btnNuevo, p->btnGuardar, p->btnborrar, p->oAFunciones, p->chkFunciones,
             p->chkOpciones, p->oAOpciones, p->btnGuardarEmpresas, p->chkEmpresas,
             p->btnGuardarNominas, p->chkNominas, p->btnGuardarCentros, p->chkCentros,
             p->btnReporte, p->btnConfiguracion}) {
        EXPECT_FALSE(c->lEnabled());
    }
    for (TControl* c : std::initializer_list<TControl*>{p->arrayEmpresas, p->oANominas,
                                                        p->oACentros, p->btnUsuarios}) {
        EXPECT_TRUE(c->lEnabled());
    }
}

TEST_F(PantallaPerfiles, ListasGuardadasDeEmpresasYNominas) {
    // Company 10 makes sure that a stored "{10}" is not read as company 1.
    EjecutaEnDemo("insert into empresas values (10, 'DIEZ', 'X')");
    // Each case writes the same text to both list columns of profile 2 and selects it again. Only
    // numeric entries that still exist are marked, so empty, null and non-numeric lists mark
    // nothing, and 99 is dropped.
    const struct {
        const char* guardada; // in perfiles.empresas and perfiles.nomina of profile 2
        Textos empresas;
        Textos nominas;
    } casos[] = {
        {"'{}'", {}, {}},
        {"null", {}, {}},
        {"'{10}'", {"10"}, {}},                 // 1 and 10 are not confused
        {"'{1;drop table x}'", {}, {}},         // what is not a number never reaches a statement
        {"'{1,3,99}'", {"1", "3"}, {"1", "3"}}, // a deleted company or payroll is dropped
    };
    TPerfiles* p = Abre();
    for (const auto& c : casos) {
        EjecutaEnDemo(std::string("update perfiles set empresas=") + c.guardada +
                      ", nomina=" + c.guardada + " where idPerfil=2");
        Perfil(p, "2");
        EXPECT_EQ(Marcadas(p->arrayEmpresas), c.empresas) << c.guardada;
        EXPECT_EQ(Marcadas(p->oANominas), c.nominas) << c.guardada;
    }
    // The next save drops what no longer exists.
    Pulsa(p->btnGuardarEmpresas);
    Pulsa(p->btnGuardarNominas);
    EXPECT_EQ(Lista("empresas", "2"), "{1,3}");
    EXPECT_EQ(Lista("nomina", "2"), "{1,3}");
    EXPECT_EQ(avisos.Textos(), (Textos{"Empresas guardadas.", "Nominas guardadas."}));
    EXPECT_EQ(Bitacora(), (Textos{"A5", "A6"}));
}

TEST_F(PantallaPerfiles, GuardaLosAlcancesMarcados) {
    TPerfiles* p = Abre();
    Perfil(p, "5"); // "{}" everywhere
    EXPECT_TRUE(Marcadas(p->arrayEmpresas).empty());
    Pulsa(p->btnGuardarEmpresas);
    EXPECT_EQ(Lista("empresas", "5"), "{}");

    IrA(p->arrayEmpresas, "3");
    // Marking 3 and then 1 still stores "{1,3}", in ascending order.
    DobleClic(p->arrayEmpresas);
    IrA(p->arrayEmpresas, "1");
    DobleClic(p->arrayEmpresas);
    Pulsa(p->btnGuardarEmpresas);
    EXPECT_EQ(Lista("empresas", "5"), "{1,3}");

    // Ticking the mark-all box marks every payroll before the save, so all four are stored.
    Marca(p->chkNominas, true);
    Pulsa(p->btnGuardarNominas);
    EXPECT_EQ(Lista("nomina", "5"), "{1,2,3,4}");

    Perfil(p, "1");
    // The box shows some marked, not all: all, then none, as the user clicks it twice.
    Marca(p->chkCentros, true);
    Marca(p->chkCentros, false); // nothing stored until "Guardar"
    EXPECT_EQ(Centros("1").size(), 2U);
    Pulsa(p->btnGuardarCentros);
    // Saving the centres with none marked deletes profile 1's centre rows; the centre save audits
    // option A7.
    EXPECT_TRUE(Centros("1").empty());
    EXPECT_EQ(Bitacora(), (Textos{"A5", "A5", "A6", "A7"}));
}

TEST_F(PantallaPerfiles, UnFiltroNoQuitaLasConcesionesOcultas) {
    TPerfiles* p = Abre(); // profile 1: centres 102 and 103, company 1
    // Filtering column 3 by "DIRECCI" leaves a single row, centre 101.
    Filtra(p->oACentros, 3, "DIRECCI");
    ASSERT_EQ(p->oACentros->aArrayData().size(), 1U);
    Marca(p->chkCentros, true); // marks only the row shown
    Pulsa(p->btnGuardarCentros);
    // The hidden 102 and 103 keep their marks, so all three are stored.
    EXPECT_EQ(Centros("1"), (Textos{"01000000000101", "01000000000102", "01000000000103"}));

    // The filter leaves company 3, and the double click marks it. Company 1 is hidden but stays
    // marked, giving "{1,3}".
    Filtra(p->arrayEmpresas, 2, "3");
    DobleClic(p->arrayEmpresas);
    Pulsa(p->btnGuardarEmpresas);
    EXPECT_EQ(Lista("empresas", "1"), "{1,3}");
}

TEST_F(PantallaPerfiles, NuevoGuardarYCambioDeSistema) {
    TPerfiles* p = Abre();
    // Nuevo clears the id and the description and disables the tabs until the profile is saved,
    // while the rights options keep their state.
    Pulsa(p->btnNuevo);
    EXPECT_EQ(p->txtId->Value(), "");
    EXPECT_EQ(p->txtDescripcion->Value(), "");
    EXPECT_TRUE(p->optActualiza->lChecked()); // the rights stay as they were
    EXPECT_FALSE(p->oFolder1->lEnabled());
    EXPECT_TRUE(p->lblGuardar->lVisible());
    EXPECT_TRUE(Marcadas(p->oAFunciones).empty());

    // A description made only of blanks counts as missing.
    p->txtDescripcion->Value("   ");
    Pulsa(p->btnGuardar);
    EXPECT_EQ(avisos.Textos(), (Textos{"Los campos marcados con * son requeridos."}));
    avisos.Limpia();

    // The apostrophe must reach the stored row unchanged.
    p->txtDescripcion->Value("REVISOR D'ARCY");
    Pulsa(p->btnGuardar);
    EXPECT_EQ(avisos.Textos(), (Textos{"Datos guardados"}));
    const std::string id = Filas("select max(idPerfil) from perfiles").at(0);
    // A new NOMINA profile stores system "NOM", empty company and payroll lists, and the rights as
    // S/N.
    EXPECT_EQ(Filas("select descripcion, sistema, empresas, nomina, actualizar, sueldo from "
                    "perfiles where idPerfil=" +
                    id),
              (Textos{"REVISOR D'ARCY/NOM/{}/{}/S/N"}));
    // The list stands on its last row, which the fields show.
    EXPECT_EQ(p->arrayPerfiles->nArrayAt(), 7);
    EXPECT_EQ(p->txtId->Value(), id);
    EXPECT_TRUE(p->oFolder1->lEnabled());
    EXPECT_FALSE(p->lblGuardar->lVisible());

    // Another system: the tabs wait for the save, then show that system's functions.
    p->txtSistema->cText("PERSONAL");
    // The change handler is fired by hand. The tabs turn off and still list NOMINA's functions
    // until the save stores "PER" and loads function K.
    p->txtSistema->OnChange.Dispara(p->txtSistema);
    EXPECT_FALSE(p->oFolder1->lEnabled());
    EXPECT_EQ(Claves(p->oAFunciones), (Textos{"A", "E", "N", "R"}));
    Pulsa(p->btnGuardar);
    EXPECT_TRUE(p->oFolder1->lEnabled());
    EXPECT_EQ(Lista("sistema", id), "PER");
    EXPECT_EQ(p->txtId->Value(), id);
    EXPECT_EQ(Claves(p->oAFunciones), (Textos{"K"}));
    // A1 is audited for the insert and A2 for the update.
    EXPECT_EQ(Bitacora(), (Textos{"A1", "A2"}));
}

TEST_F(PantallaPerfiles, BorrarPreguntaYRespetaLasAsignaciones) {
    TPerfiles* p = Abre(); // profile 1, assigned to "capturista"
    Pulsa(p->btnborrar);   // answered No
    // The next confirmation is answered yes, yet a profile assigned to a user is still refused.
    avisos.Responde(true);
    Pulsa(p->btnborrar);
    EXPECT_EQ(
        avisos.Textos(),
        (Textos{"¿Seguro que desea eliminar el perfil?", "¿Seguro que desea eliminar el perfil?",
                "No puede eliminar el perfil porque esta asignado a un usuario."}));
    EXPECT_EQ(Filas("select count(*) from perfiles where idPerfil=1"), (Textos{"1"}));
    avisos.Limpia();

    Perfil(p, "3"); // not assigned; grants R1 and gets a centre
    // A centre is added so that the delete must remove centre rows as well as grants.
    EjecutaEnDemo("insert into perfil_centro values ('01000000000101', 3)");
    avisos.Responde(true);
    Pulsa(p->btnborrar);
    // The delete removes the profile with its grants and centres, audits A3, clears the fields and
    // leaves five rows in the list.
    EXPECT_EQ(avisos.Textos(), (Textos{"¿Seguro que desea eliminar el perfil?", "Datos Borrados"}));
    EXPECT_TRUE(Filas("select * from perfiles where idPerfil=3").empty());
    EXPECT_TRUE(Grants("3").empty());
    EXPECT_TRUE(Centros("3").empty());
    EXPECT_EQ(Bitacora(), (Textos{"A3"}));
    EXPECT_EQ(p->txtId->Value(), "");
    EXPECT_EQ(p->arrayPerfiles->aArrayData().size(), 5U);

    // With no profile selected the grant edits do nothing, and "Borrar" asks first.
    avisos.Limpia();
    // With no profile selected, double clicks and the mark-all box leave the grant table as it
    // was, and the box stays unticked.
    const auto antes = Filas("select * from perfil_funcion");
    DobleClic(p->oAFunciones);
    Marca(p->chkFunciones, true);
    EXPECT_FALSE(p->chkFunciones->lChecked());
    DobleClic(p->oACentros);
    EXPECT_EQ(Filas("select * from perfil_funcion"), antes);
    avisos.Responde(true);
    Pulsa(p->btnborrar);
    EXPECT_EQ(avisos.Textos(),
              (Textos{"¿Seguro que desea eliminar el perfil?", "seleccione un perfil a borrar."}));
}

TEST_F(PantallaPerfiles, ElPerfilAdministradorNoSeModifica) {
    TPerfiles* p = Abre();
    // Profile 6 disables its three scope save buttons. Guardar, Guardar after Nuevo, and Borrar
    // each give the same refusal, and six profiles remain.
    Perfil(p, "6");
    for (TBtnBmp* b : {p->btnGuardarEmpresas, p->btnGuardarNominas, p->btnGuardarCentros}) {
        EXPECT_FALSE(b->lEnabled());
    }
    Pulsa(p->btnGuardar);
    Pulsa(p->btnNuevo); // the list still stands on profile 6
    p->txtDescripcion->Value("OTRO");
    Pulsa(p->btnGuardar);
    Pulsa(p->btnborrar);
    const std::string mensaje = "El perfil ADMINISTRADOR DE USUARIOS no puede ser modificado.";
    EXPECT_EQ(avisos.Textos(), (Textos{mensaje, mensaje, mensaje}));
    EXPECT_EQ(Filas("select count(*) from perfiles"), (Textos{"6"}));

    Perfil(p, "1"); // disabled for the rest of the screen's life
    EXPECT_FALSE(p->btnGuardarCentros->lEnabled());
}

TEST_F(PantallaPerfiles, LaFuncionSigueASusOpciones) {
    // A10 checks that option A1 is not matched as its prefix. N9 is a grant with no option row,
    // yet it still marks function N.
    EjecutaEnDemo("insert into opciones values ('A10', 'Diez', 'NOM', 'A')");
    EjecutaEnDemo("insert into perfil_funcion values ('A', 'A10', 3)");
    EjecutaEnDemo("insert into perfil_funcion values ('N', 'N9', 3)"); // no such option
    TPerfiles* p = Abre();
    Perfil(p, "3");
    EXPECT_EQ(Marcadas(p->oAFunciones), (Textos{"A", "N", "R"}));
    IrA(p->oAFunciones, "A");
    EXPECT_EQ(Marcadas(p->oAOpciones), (Textos{"A10"})); // A1 is not A10
    IrA(p->oAFunciones, "N");
    EXPECT_TRUE(Marcadas(p->oAOpciones).empty());

    // One option of a function not granted marks the function; revoking it unmarks it.
    IrA(p->oAFunciones, "E");
    // Granting one option of an ungranted function inserts it and marks the function; a second
    // double click revokes it and unmarks the function.
    IrA(p->oAOpciones, "E2");
    DobleClic(p->oAOpciones);
    EXPECT_EQ(Marcadas(p->oAFunciones), (Textos{"A", "E", "N", "R"}));
    EXPECT_EQ(Grants("3"), (Textos{"A/A10", "E/E2", "N/N9", "R/R1"}));
    DobleClic(p->oAOpciones);
    EXPECT_EQ(Marcadas(p->oAFunciones), (Textos{"A", "N", "R"}));
    EXPECT_EQ(Grants("3"), (Textos{"A/A10", "N/N9", "R/R1"}));

    // The whole function at once, and back.
    DobleClic(p->oAFunciones);
    EXPECT_EQ(Marcadas(p->oAOpciones), (Textos{"E1", "E2", "E3"}));
    EXPECT_EQ(Grants("3"), (Textos{"A/A10", "E/E1", "E/E2", "E/E3", "N/N9", "R/R1"}));
    DobleClic(p->oAFunciones);
    EXPECT_TRUE(Marcadas(p->oAOpciones).empty());
    EXPECT_EQ(Grants("3"), (Textos{"A/A10", "N/N9", "R/R1"}));
    EXPECT_TRUE(avisos.Mensajes().empty());
}

TEST_F(PantallaPerfiles, MarcarTodasInsertaLoQueFaltaYBorraLoGuardado) {
    TPerfiles* p = Abre(); // profile 1 holds A1, A2, R1, R2
    IrA(p->oAFunciones, "E");
    IrA(p->oAOpciones, "E3");
    DobleClic(p->oAOpciones);
    Marca(p->chkOpciones, true); // a second E3 would be refused by the key
    // E3 was already granted, so marking all inserts only E1 and E2, with no duplicate.
    EXPECT_EQ(Grants("1"), (Textos{"A/A1", "A/A2", "E/E1", "E/E2", "E/E3", "R/R1", "R/R2"}));
    // Clearing the box deletes every option of the current function, including the E3 granted one
    // by one.
    Marca(p->chkOpciones, false);
    EXPECT_EQ(Grants("1"), (Textos{"A/A1", "A/A2", "R/R1", "R/R2"}));
    EXPECT_EQ(Marcadas(p->oAFunciones), (Textos{"A", "R"}));

    Marca(p->chkFunciones, true);
    // Nine grants: every option of the system, once each.
    EXPECT_EQ(Grants("1").size(), 9U); // every option of the system, once
    EXPECT_EQ(Marcadas(p->oAFunciones), (Textos{"A", "E", "N", "R"}));
    Marca(p->chkFunciones, false);
    EXPECT_TRUE(Grants("1").empty());
    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_TRUE(Bitacora().empty()); // grants write no audit rows
}

TEST_F(PantallaPerfiles, UnaInstruccionRechazadaNoDejaNadaAMedias) {
    // Three triggers abort the insert of centre 101, the insert of option E3 and the deletion of
    // profile 3.
    EjecutaEnDemo("create trigger no_centro before insert on perfil_centro when "
                  "new.centro = '01000000000101' begin select raise(abort, 'centro vetado'); end");
    EjecutaEnDemo("create trigger no_e3 before insert on perfil_funcion when new.opcion = 'E3' "
                  "begin select raise(abort, 'opcion vetada'); end");
    EjecutaEnDemo("create trigger no_borra before delete on perfiles when old.idPerfil = 3 "
                  "begin select raise(abort, 'perfil vetado'); end");
    TPerfiles* p = Abre();

    // Centres: the old rows stay, the marks come back from storage, no success, no audit.
    IrA(p->oACentros, "01000000000101");
    DobleClic(p->oACentros);
    // The centre save fails on 101. The earlier centre rows remain, and the marks are reloaded
    // from storage.
    Pulsa(p->btnGuardarCentros);
    ASSERT_EQ(avisos.Mensajes().size(), 1U);
    EXPECT_EQ(avisos.Mensajes()[0].tipo, Avisos::Tipo::Stop);
    EXPECT_NE(avisos.Textos()[0].find("centro vetado"), std::string::npos) << avisos.Textos()[0];
    EXPECT_EQ(Centros("1"), (Textos{"01000000000102", "01000000000103"}));
    EXPECT_EQ(Marcadas(p->oACentros), (Textos{"01000000000102", "01000000000103"}));

    // A whole function: neither the delete nor the other options remain.
    IrA(p->oAFunciones, "E");
    // Granting all of E fails on E3; E1 and E2 are not left behind, and E stays unmarked.
    DobleClic(p->oAFunciones);
    EXPECT_EQ(Grants("1"), (Textos{"A/A1", "A/A2", "R/R1", "R/R2"}));
    EXPECT_EQ(Marcadas(p->oAFunciones), (Textos{"A", "R"}));
    EXPECT_TRUE(Marcadas(p->oAOpciones).empty());

    // Deleting a profile: its grants are still there.
    Perfil(p, "3");
    avisos.Limpia();
    avisos.Responde(true);
    Pulsa(p->btnborrar);
    // The refused delete ends with a Stop notice, keeps profile 3's grant and its fields, and
    // writes no audit row.
    EXPECT_EQ(avisos.Mensajes().back().tipo, Avisos::Tipo::Stop);
    EXPECT_EQ(Grants("3"), (Textos{"R/R1"}));
    EXPECT_EQ(p->txtId->Value(), "3");
    EXPECT_TRUE(Bitacora().empty());
}

TEST_F(PantallaPerfiles, SinPerfilesArrancaVacia) {
    EjecutaEnDemo("delete from perfiles");
    TPerfiles* p = Abre();
    // With no profiles the list is empty, no id is shown and the system shows NOMINA, with no
    // notices.
    EXPECT_TRUE(p->arrayPerfiles->aArrayData().empty());
    EXPECT_EQ(p->txtId->Value(), "");
    EXPECT_EQ(p->txtSistema->cText(), "NOMINA");
    EXPECT_TRUE(avisos.Mensajes().empty());
}

TEST_F(PantallaPerfiles, UsuariosYPerfilesSeAlternan) {
    TPerfiles* p = Abre();
    // The profiles button on the profiles screen still leaves exactly one screen. The users button
    // swaps to the users screen, whose profiles button swaps back.
    Pulsa(p->btnPerfiles);
    EXPECT_EQ(Abiertas<TPerfiles>().size(), 1U);
    Pulsa(p->btnUsuarios);
    EXPECT_TRUE(Abiertas<TPerfiles>().empty());
    ASSERT_EQ(Abiertas<TUsuarios>().size(), 1U);
    Pulsa(Abiertas<TUsuarios>()[0]->btnPerfiles);
    EXPECT_TRUE(Abiertas<TUsuarios>().empty());
    EXPECT_EQ(Abiertas<TPerfiles>().size(), 1U);
}

} // namespace

namespace {

TEST_F(PantallaPerfiles, ElegirUnPerfilGuardadoDejaElEstadoDeNuevo) {
    TPerfiles* p = Abre();
    Pulsa(p->btnNuevo);
    EXPECT_FALSE(p->oFolder1->lEnabled());
    EXPECT_TRUE(p->lblGuardar->lVisible());
    // Its two lines fit inside the label's bounds.
    QLabel* etiqueta = qobject_cast<QLabel*>(p->lblGuardar->Widget());
    ASSERT_NE(etiqueta, nullptr);
    // The label must wrap and be 253 wide, and the wrapped text's height must fit within the
    // label, so both lines show.
    EXPECT_TRUE(etiqueta->wordWrap());
    EXPECT_EQ(p->lblGuardar->nWidth(), 253);
    const QRect texto = etiqueta->fontMetrics().boundingRect(QRect(0, 0, etiqueta->width(), 1000),
                                                             Qt::TextWordWrap, etiqueta->text());
    EXPECT_LE(texto.height(), etiqueta->height());

    // Selecting a saved profile leaves the new state: the tabs are on again and the label is
    // hidden.
    Perfil(p, "2");
    EXPECT_TRUE(p->oFolder1->lEnabled());
    EXPECT_FALSE(p->lblGuardar->lVisible());
    EXPECT_EQ(p->txtId->Value(), "2");
}

TEST_F(PantallaPerfiles, LaClaveDelCentroSeVeEntera) {
    TPerfiles* p = Abre();
    QTableView* vista = p->oACentros->Vista();
    // The centre key column must be wider than fourteen 9s, the widest key text.
    EXPECT_GT(vista->columnWidth(1), vista->fontMetrics().horizontalAdvance("99999999999999"));
}

} // namespace
