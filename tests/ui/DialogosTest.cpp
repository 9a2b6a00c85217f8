/*
 * Checks the message functions against the real Qt dialogs, answered by keys or clicks queued
 * before the blocking call. It also checks them against the recorder, and checks the Spanish
 * translations of Qt's own dialogs.
 */
#include "FormaPrueba.h"
#include "PruebaFormas.h"
#include "ui/DialogosQt.h"
#include "ui/Mensajes.h"
#include "ui/TApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// The real Qt dialogs, answered by a keystroke sent to whatever modal window opens.
class DialogosReales : public PruebaFormas {
protected:
    // Installs the real dialogs in place of the recorder for this fixture and puts back what
    // Instala returned when the test ends.
    DialogosReales() : anterior(Avisos::Instala(&reales)) {}
    ~DialogosReales() override { Avisos::Instala(anterior); }

    // Sends `tecla` to the next modal window and notes its caption.
    void ContestaCon(Qt::Key tecla) {
        // A zero timer runs once the dialog's own event loop is running, so the blocking call is
        // answered from inside it.
        QTimer::singleShot(0, [this, tecla] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            titulo = modal->windowTitle().toStdString();
            QTest::keyClick(modal, tecla);
        });
    }

    DialogosQt reales;
    Avisos* anterior;
    std::string titulo;
};

} // namespace

// Enter picks No, so No is the default button.
TEST_F(DialogosReales, EnterEnMsgNoYesContestaNo) {
    ContestaCon(Qt::Key_Return);
    EXPECT_FALSE(MsgNoYes("¿Desea borrar el usuario?"));
    EXPECT_EQ(titulo, "Prueba"); // no caption: the application's title
}

TEST_F(DialogosReales, MsgNoYesDaVerdaderoSoloConSi) {
    QTimer::singleShot(0, [] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        // The Yes button carries the Spanish text with its accelerator.
        EXPECT_EQ(caja->button(QMessageBox::Yes)->text(), "&Sí");
        QTest::mouseClick(caja->button(QMessageBox::Yes), Qt::LeftButton);
    });
    EXPECT_TRUE(MsgNoYes("¿Desea borrar el usuario?", "Usuarios"));
}

TEST_F(DialogosReales, MsgInfoLlevaSuTituloOElDeLaAplicacion) {
    ContestaCon(Qt::Key_Return);
    MsgInfo("Datos guardados", "Usuarios");
    EXPECT_EQ(titulo, "Usuarios");
    ContestaCon(Qt::Key_Escape);
    // A number is shown too; with no caption given, the application's title is used.
    MsgStop(42);
    EXPECT_EQ(titulo, "Prueba");
}

TEST_F(PruebaFormas, LosMensajesPasanPorElRespondedorComoTexto) {
    // The recorder is given one true answer; the next MsgNoYes returns false.
    avisos.Responde(true);
    // Every message is recorded as text, 12.5 as "12.5".
    MsgInfo(12.5);
    MsgStop("No se pudo", "Clave");
    EXPECT_TRUE(MsgNoYes("¿Seguro?"));
    EXPECT_FALSE(MsgNoYes("¿Otra vez?"));
    EXPECT_EQ(avisos.Textos(),
              (std::vector<std::string>{"12.5", "No se pudo", "¿Seguro?", "¿Otra vez?"}));
    EXPECT_EQ(avisos.Mensajes()[1].titulo, "Clave");
}

TEST(DialogosEnEspanol, LosDialogosDeQtHablanEspanol) {
    // No fixture: Instancia alone must load the translations.
    TApplication::Instancia(); // made as the program makes it, translations loaded
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("Ver en:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QString::fromUtf8("Cancelar"));
}
