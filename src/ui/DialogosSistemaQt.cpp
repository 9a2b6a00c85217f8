/*
 * Implements the system dialogs with Qt. Each dialog is parented to the given form's widget, or,
 * with no form, to the active modal widget or window. The printer is a single function-static
 * QPrinter shared by the set-up dialog and the printing code, so its settings persist between
 * calls. Opening a file first checks, on Linux desktops other than macOS, that xdg-mime knows a
 * default program for the file's type.
 */
#include "ui/DialogosSistemaQt.h"

#include "ui/TForm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace {

QWidget* Duenio(TForm* oForm) {
    if (oForm) {
        return oForm->Widget();
    }
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// What xdg-mime answers to a query, or empty when it cannot be asked.
QString PreguntaXdgMime(const QStringList& argumentos) {
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-mime"), argumentos);
    // A missing program, a run longer than 5 s, a crash or a non-zero exit all count as no answer.
    if (!xdg.waitForFinished(5000) || xdg.exitStatus() != QProcess::NormalExit ||
        xdg.exitCode() != 0) {
        return {};
    }
    return QString::fromLocal8Bit(xdg.readAllStandardOutput()).trimmed();
}
#endif

// True when the desktop has a program for the file. On Linux xdg-open starts (and Qt
// reports success) even when nothing handles the file's type, so the association is asked
// first; on Windows and macOS the open call itself answers.
bool HayProgramaPara(const QString& ruta) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString tipo =
        PreguntaXdgMime({QStringLiteral("query"), QStringLiteral("filetype"), ruta});
    // The first query gets the file's MIME type and the second that type's default application; an
    // empty answer to either means no program.
    return !tipo.isEmpty() &&
           !PreguntaXdgMime({QStringLiteral("query"), QStringLiteral("default"), tipo}).isEmpty();
#else
    Q_UNUSED(ruta);
    return true;
#endif
}

} // namespace

QPrinter& DialogosSistemaQt::Impresora() {
    // Kept for the life of the program.
    static QPrinter impresora;
    return impresora;
}

bool DialogosSistemaQt::ConfiguraImpresora(TForm* oForm) {
    QPrintDialog dialogo(&Impresora(), Duenio(oForm));
    return dialogo.exec() == QDialog::Accepted;
}

std::string DialogosSistemaQt::GuardaArchivo(TForm* oForm, const std::string& cTitulo,
                                             const std::string& cFiltro,
                                             const std::string& cInicial) {
    // A cancelled dialog returns an empty QString, which becomes the empty path the interface
    // promises.
    return QFileDialog::getSaveFileName(Duenio(oForm), Texto(cTitulo), Texto(cInicial),
                                        Texto(cFiltro))
        .toStdString();
}

void DialogosSistemaQt::AcercaDe(TForm* oForm, const std::string& cTitulo,
                                 const std::string& cTexto) {
    QMessageBox::about(Duenio(oForm), Texto("Acerca de " + cTitulo),
                       Texto(cTitulo + "\n\n" + cTexto));
}

bool DialogosSistemaQt::AbreArchivo(const std::string& cRuta) {
    // Made absolute against the current directory, so the xdg-mime query and the file URL name the
    // same file.
    const QString ruta = QFileInfo(Texto(cRuta)).absoluteFilePath();
    if (!HayProgramaPara(ruta)) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

ManejadorErrores::Respuesta DialogosSistemaQt::ErrorEnEjecucion(const std::string& cTexto,
                                                                bool lReintentar) {
    QMessageBox caja(QMessageBox::Critical, QStringLiteral("Error"), Texto(cTexto),
                     QMessageBox::NoButton, Duenio(nullptr));
    caja.setTextFormat(Qt::PlainText);
    QPushButton* salir = caja.addButton(QStringLiteral("&Salir"), QMessageBox::RejectRole);
    QPushButton* reintentar =
        lReintentar ? caja.addButton(QStringLiteral("&Reintentar"), QMessageBox::ActionRole)
                    : nullptr;
    QPushButton* ignorar = caja.addButton(QStringLiteral("&Ignorar"), QMessageBox::AcceptRole);
    // Ignorar is the default, so Enter carries on.
    caja.setDefaultButton(ignorar);
    caja.exec();
    if (caja.clickedButton() == salir) {
        return ManejadorErrores::Respuesta::Salir;
    }
    // Without retry, reintentar is null, and the null check keeps a null clickedButton from being
    // read as Retry.
    if (reintentar && caja.clickedButton() == reintentar) {
        return ManejadorErrores::Respuesta::Reintentar;
    }
    // Anything else, including no recorded click, counts as ignore.
    return ManejadorErrores::Respuesta::Ignorar;
}
