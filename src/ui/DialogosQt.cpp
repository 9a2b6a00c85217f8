/*
 * Implements the Avisos messages with QMessageBox. Each box is modal and parented to the active
 * modal widget, or else to the active window. Text is shown as plain text, so any markup in a
 * message appears literally. When the caption is empty, the application's title is used. Info and
 * Stop differ only in their icon.
 */
#include "ui/DialogosQt.h"

#include "ui/TApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget* VentanaActiva() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

QString Titulo(const std::string& titulo) {
    return QString::fromStdString(titulo.empty() ? Application->cTitle() : titulo);
}

void Aviso(QMessageBox::Icon icono, const std::string& texto, const std::string& titulo) {
    QMessageBox caja(icono, Titulo(titulo), QString::fromStdString(texto), QMessageBox::Ok,
                     VentanaActiva());
    caja.setTextFormat(Qt::PlainText);
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
}

} // namespace

void DialogosQt::Info(const std::string& texto, const std::string& titulo) {
    Aviso(QMessageBox::Information, texto, titulo);
}

void DialogosQt::Stop(const std::string& texto, const std::string& titulo) {
    Aviso(QMessageBox::Critical, texto, titulo);
}

bool DialogosQt::NoYes(const std::string& texto, const std::string& titulo) {
    QMessageBox caja(QMessageBox::Question, Titulo(titulo), QString::fromStdString(texto),
                     QMessageBox::Yes | QMessageBox::No, VentanaActiva());
    caja.setTextFormat(Qt::PlainText);
    caja.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    caja.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    // No is both the default and the escape button, so Enter and Escape each answer no; only
    // clicking Sí returns true.
    caja.setDefaultButton(QMessageBox::No);
    caja.setEscapeButton(QMessageBox::No);
    return caja.exec() == QMessageBox::Yes;
}
