#include "DialogosSistemaQt.h"

#include "TForm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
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
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QFileInfo(Texto(cRuta)).absoluteFilePath()));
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
    caja.setDefaultButton(ignorar);
    caja.exec();
    if (caja.clickedButton() == salir) {
        return ManejadorErrores::Respuesta::Salir;
    }
    if (reintentar && caja.clickedButton() == reintentar) {
        return ManejadorErrores::Respuesta::Reintentar;
    }
    return ManejadorErrores::Respuesta::Ignorar;
}
