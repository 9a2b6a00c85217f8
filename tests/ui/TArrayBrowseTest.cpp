/*
 * Tests for the TArrayBrowse grid, using a fixture with four columns (the third hidden), a record
 * selector, a filter bar and rows of five elements. They cover 1-based GetValue and SetValue by
 * position or header, which moves fire OnChange, the filter boxes, rows shared between the
 * filtered view and the full data, image columns, double clicks and row height. Mouse and key
 * input goes through QTest on the real view, so the window must be shown and exposed first.
 */
#include "ui/TArrayBrowse.h"

#include "ui/ModeloFilas.h"
#include "ui/Recursos.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A users list as the users screen has it: four columns, the third hidden, and a fifth
// element in every row that no column shows.
class Rejilla : public ::testing::Test {
protected:
    // Columns and settings are applied before Create, and the data is loaded after it. The
    // handlers are attached last, and cambios records the lFila flag of each OnChange.
    void SetUp() override {
        arr = std::make_unique<TArrayBrowse>(nullptr);
        for (const char* titulo : {"Usuario", "Nombre", "Password", "Expiración"}) {
            auto* col = new TArrayBrwColumn(arr.get());
            col->cHeader(titulo);
            col->nWidth(110);
        }
        // aCols is indexed from 0, so this hides the "Password" column.
        arr->aCols()[2]->lVisible(false);
        auto* rs = new TBrwRecSel(arr.get());
        rs->nWidth(24);
        arr->nMarqueeStyle(TArrayBrowse::kMarcoFila);
        arr->nHeaderHeight(36);
        arr->lFilterBar(true);
        arr->Create();
        arr->SetArray({
            {"ana", "Ana López", "x1", "31/01/2024", 10},
            {"benito", "BENITO ÑÚÑEZ", "x2", "01/02/2024", 25},
            {"carla", "Carla Núñez", "x3", "00", -3},
            {"dario", "Darío Ruiz", "x4", "15/03/2024", 7},
        });
        arr->OnChange = [this](TControl* oSender, bool lFila) {
            EXPECT_EQ(oSender, arr.get());
            cambios.push_back(lFila);
        };
        arr->OnClick = [this](TControl*) { ++clics; };
        // The view is shown and waited on so that QTest clicks land on laid-out cells.
        vista()->resize(600, 300);
        vista()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(vista()));
    }

    QTableView* vista() const { return arr->Vista(); }
    QPoint Centro(int fila, int columna) const {
        // This is the centre of the cell in viewport coordinates, which is where Clic sends the
        // mouse.
        return vista()->visualRect(vista()->model()->index(fila, columna)).center();
    }
    void Clic(int fila, int columna) const {
        QTest::mouseClick(vista()->viewport(), Qt::LeftButton, {}, Centro(fila, columna));
    }
    // aArrayData holds only the rows that pass the filter, so this lists the shown rows by their
    // first element.
    std::vector<std::string> Usuarios() const {
        std::vector<std::string> u;
        for (const Fila& f : arr->aArrayData()) {
            u.push_back(f[0].Texto());
        }
        return u;
    }
    void Teclea(int columna, const QString& texto) const {
        QLineEdit* caja = arr->CajaFiltro(columna);
        ASSERT_NE(caja, nullptr);
        // Selecting all makes typed text replace the box. For empty text, one Backspace deletes
        // the selection and clears the box.
        caja->selectAll();
        if (texto.isEmpty()) {
            QTest::keyClick(caja, Qt::Key_Backspace);
        }
        for (const QChar c : texto) {
            // QTest only types ASCII; a key event carrying the text types any letter.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caja, &tecla);
        }
    }

    std::unique_ptr<TArrayBrowse> arr;
    std::vector<bool> cambios;
    int clics = 0;
};

} // namespace

// Positions are 1-based: 1 gives "ana" and 3 gives the hidden "x1". Header names match regardless
// of case and accents. An unknown header or a position past the row gives a null value.
TEST_F(Rejilla, GetValuePorNumeroPorCabeceraYColumnaSeleccionada) {
    EXPECT_EQ(arr->nArrayAt(), 1);
    EXPECT_EQ(arr->GetValue(1), Valor("ana"));
    EXPECT_EQ(arr->GetValue(3), Valor("x1")) << "hidden columns still give their value";
    EXPECT_EQ(arr->GetValue("nombre"), Valor("Ana López"));
    EXPECT_EQ(arr->GetValue("EXPIRACIÓN"), Valor("31/01/2024")) << "case ignored, accents too";
    EXPECT_TRUE(arr->GetValue("Sueldo").EsNulo());
    EXPECT_TRUE(arr->GetValue(9).EsNulo());
    EXPECT_EQ(arr->GetValue(), Valor("ana")) << "selected column is the first";

    // Row 1 of the model, counting from 0, is array row 2. The clicked column becomes the one
    // GetValue() reads.
    Clic(1, 1);
    EXPECT_EQ(arr->nArrayAt(), 2);
    EXPECT_EQ(arr->Bookmark(), 2);
    EXPECT_EQ(arr->GetValue(), Valor("BENITO ÑÚÑEZ"));

    // Elements beyond the columns stay in the data, unseen.
    EXPECT_EQ(arr->GetValue(5), Valor(25));
    EXPECT_EQ(vista()->model()->columnCount(), 4);
    EXPECT_TRUE(vista()->isColumnHidden(2));
}

TEST_F(Rejilla, SetValueEscribeLaCeldaYRedibujaSinEventos) {
    arr->GoTo(3);
    cambios.clear();
    arr->SetValue("Nombre", "Carla N.");
    // The row has five elements, so position 6 extends it. The value then sits at index 5 of the
    // row.
    arr->SetValue(6, "nuevo"); // past the row's end: the row grows
    EXPECT_EQ(arr->aArrayData()[2][1], Valor("Carla N."));
    EXPECT_EQ(arr->aArrayData()[2][5], Valor("nuevo"));
    EXPECT_EQ(vista()->model()->index(2, 1).data().toString(), QString("Carla N."));
    // SetValue updates the data and the view but fires no OnChange.
    EXPECT_TRUE(cambios.empty());
}

TEST_F(Rejilla, QueOperacionesDisparanOnChange) {
    arr->SetArray(arr->aArrayData().Copia());
    arr->Refresh(true);
    EXPECT_TRUE(cambios.empty()) << "SetArray and Refresh fire nothing";

    arr->GoBottom();
    EXPECT_EQ(arr->nArrayAt(), 4);
    arr->GoTo(2);
    EXPECT_EQ(arr->nArrayAt(), 2);
    arr->GoTop();
    arr->GoTop(); // already there: fires all the same
    EXPECT_EQ(arr->nArrayAt(), 1);
    arr->GoTo(99);
    EXPECT_EQ(arr->nArrayAt(), 4);
    // Five navigation calls each fire once with lFila true. GoTo(99) clamps to the last row, 4.
    EXPECT_EQ(cambios, (std::vector<bool>{true, true, true, true, true}));

    // The user: another row, then another cell of the same row, then the keyboard.
    cambios.clear();
    Clic(1, 0);
    Clic(1, 3);
    QTest::keyClick(vista(), Qt::Key_Down);
    EXPECT_EQ(arr->nArrayAt(), 3);
    // A different row reports true, another cell in the same row reports false, and the Down key
    // reports true. Only the two mouse clicks count toward OnClick.
    EXPECT_EQ(cambios, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(clics, 2);

    cambios.clear();
    // With no rows, nArrayAt is 0 and navigating fires nothing.
    arr->SetArray({});
    arr->GoTop();
    arr->GoTo(1);
    EXPECT_EQ(arr->nArrayAt(), 0);
    EXPECT_TRUE(cambios.empty()) << "an empty grid does not move";
    EXPECT_TRUE(arr->GetValue(1).EsNulo());
}

TEST_F(Rejilla, FiltroDeTextoSinMayusculasNiBlancosAlrededor) {
    arr->GoTo(4);
    cambios.clear();
    // Filter boxes are numbered from 1, so this is Nombre. "  ÑE " is trimmed and case-folded to
    // "ñe", which "ñúñez" in benito and "núñez" in carla both contain. Dario, the current row, is
    // filtered out, so the current row moves to 1.
    Teclea(2, "  ÑE ");
    EXPECT_EQ(Usuarios(), (std::vector<std::string>{"benito", "carla"}));
    EXPECT_EQ(arr->nArrayAt(), 1);
    EXPECT_EQ(arr->GetValue(1), Valor("benito"));
    EXPECT_FALSE(cambios.empty()) << "the current row moved under the user's typing";

    // Box 1 is Usuario. "ar" matches carla and dario, but only carla also passes the Nombre box.
    Teclea(1, "AR"); // two boxes: both must hold
    EXPECT_EQ(Usuarios(), (std::vector<std::string>{"carla"}));

    Teclea(1, "");
    Teclea(2, "");
    EXPECT_EQ(Usuarios(), (std::vector<std::string>{"ana", "benito", "carla", "dario"}));
    // Clearing both boxes brings back every row, with row 1 current.
    EXPECT_EQ(arr->nArrayAt(), 1);
}

TEST_F(Rejilla, LosCambiosHechosSobreFilasFiltradasLleganALosDatos) {
    // "ñ" keeps benito and carla. In the full data carla is at index 2, and in the shown data at
    // index 1.
    Teclea(2, "ñ");
    ASSERT_EQ(arr->aArrayData().size(), 2U);
    const Fila* completa = &arr->aArrayCompleto()[2];
    EXPECT_EQ(&arr->aArrayData()[1], completa) << "the same row object, not a copy";
    for (Fila& f : arr->aArrayData()) {
        // Index 3 is the Expiración element. Writing through the filtered rows changes the full
        // data because they are the same objects.
        f[3] = "marcada";
    }
    arr->Refresh();
    EXPECT_EQ(arr->aArrayData().size(), 2U) << "Refresh keeps the rows shown";

    Teclea(2, "");
    std::vector<std::string> marcas;
    for (const Fila& f : arr->aArrayData()) {
        marcas.push_back(f[3].Texto());
    }
    // Only benito and carla, the rows that were shown, carry the mark.
    EXPECT_EQ(marcas, (std::vector<std::string>{"31/01/2024", "marcada", "marcada", "15/03/2024"}));
}

TEST_F(Rejilla, FiltroNumericoYDatosNuevosBajoElFiltro) {
    // A fifth column shows the numbers the rows carry beyond the first four.
    auto* numero = new TArrayBrwColumn(arr.get());
    numero->cHeader("Número");
    arr->SetArray({
        {"a", "uno", "", "", 10},
        {"b", "dos", "", "", 2},
        {"c", "tres", "", "", 30},
    });
    Teclea(5, ">5");
    EXPECT_EQ(Usuarios(), (std::vector<std::string>{"a", "c"}));
    Teclea(5, "<=10");
    EXPECT_EQ(Usuarios(), (std::vector<std::string>{"a", "b"}));
    Teclea(5, "=30");
    EXPECT_EQ(Usuarios(), (std::vector<std::string>{"c"}));

    // New rows are filtered by what the boxes hold.
    arr->SetArray({{"x", "", "", "", 30}, {"y", "", "", "", 31}});
    EXPECT_EQ(Usuarios(), (std::vector<std::string>{"x"}));
    EXPECT_EQ(arr->aArrayCompleto().size(), 2U);
}

TEST_F(Rejilla, ColumnaDeImagenesUsaElNumeroQueDevuelveOnGetData) {
    TImageList imagenes(16, 16);
    // Add returns 1-based image numbers, and OnGetData returns those numbers.
    EXPECT_EQ(imagenes.Add("angulo2"), 1);
    EXPECT_EQ(imagenes.Add("tacha3"), 2);
    arr->oImageList(imagenes);
    arr->SetArray({{" ", "A", "Altas"}, {"", "B", "Bajas"}});
    std::vector<std::string> textos;
    arr->aCols()[0]->OnGetData([&](TArrayBrwColumn* col, const std::string& texto, int) {
        EXPECT_EQ(col, arr->aCols()[0]);
        textos.push_back(texto);
        // The cell text arrives as is, without trimming. So row 0's " " yields image 1 (angulo2)
        // and row 1's "" yields image 2 (tacha3).
        return texto.empty() ? 2 : 1;
    });

    const QAbstractItemModel* m = vista()->model();
    for (int fila : {0, 1}) {
        const QModelIndex i = m->index(fila, 0);
        EXPECT_TRUE(i.data(Qt::DisplayRole).toString().isEmpty()) << "image columns show no text";
        const QPixmap p = i.data(ModeloFilas::kRolImagen).value<QPixmap>();
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.deviceIndependentSize().toSize(), QSize(16, 16));
        EXPECT_EQ(p.toImage(), arr->oImageList().Imagen(fila == 0 ? 1 : 2).toImage());
    }
    EXPECT_NE(std::find(textos.begin(), textos.end(), " "), textos.end());
    EXPECT_NE(std::find(textos.begin(), textos.end(), ""), textos.end());
    // An image column gives no display data at all, not even an empty string.
    EXPECT_FALSE(m->index(0, 0).data(Qt::DisplayRole).isValid());
    EXPECT_EQ(m->index(0, 1).data().toString(), QString("A"));
    // Grabbing the view runs the painting path for image cells, which the model checks above do
    // not touch.
    vista()->grab(); // paints the image cells once
}

TEST_F(Rejilla, DobleClicSoloEnLaColumnaQueLoAtiende) {
    int dobles = 0;
    // Only column index 1, Nombre, has a handler. The preceding click puts the current row at 2
    // before the double click arrives.
    arr->aCols()[1]->OnDataDblClick = [&](TControl* oSender, int, int, int) {
        EXPECT_EQ(oSender, arr.get());
        EXPECT_EQ(arr->nArrayAt(), 2);
        ++dobles;
    };
    const auto dobleClic = [this](int fila, int columna) {
        // A double click is a click followed by the double-click event on the same cell.
        Clic(fila, columna);
        QTest::mouseDClick(vista()->viewport(), Qt::LeftButton, {}, Centro(fila, columna));
    };
    dobleClic(1, 1);
    EXPECT_EQ(dobles, 1);
    dobleClic(1, 0);
    // A double click on column 0, which has no handler, leaves the count at 1.
    EXPECT_EQ(dobles, 1);
}

TEST_F(Rejilla, LasFilasTomanElAltoDeLaFuenteDeLaRejilla) {
    const int antes = vista()->rowHeight(0);
    // Row height follows the grid's font, so a 20-point font must make rows taller.
    arr->oFont(TFont("MS Sans Serif", 20));
    EXPECT_GT(vista()->rowHeight(0), antes);
}
