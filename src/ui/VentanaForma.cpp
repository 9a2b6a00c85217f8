#include "ui/VentanaForma.h"

#include "ui/TForm.h"

#include <QCloseEvent>
#include <QMenuBar>

VentanaForma::VentanaForma(TForm* forma)
    : QWidget(nullptr, Qt::Window), forma_(forma), cliente_(new QWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QMenuBar* VentanaForma::Menu() const {
    return menu_.data();
}

QMenuBar* VentanaForma::CreaMenu() {
    if (QMenuBar* existente = menu_.data()) {
        return existente;
    }
    auto* menu = new QMenuBar(this);
    menu_ = menu;
    menu->show();
    AjustaMenu();
    return menu;
}

void VentanaForma::AjustaMenu() {
    QSize cliente = cliente_->size();
    QMenuBar* menu = menu_.data();
    altoMenu_ = menu ? menu->sizeHint().height() : 0;
    TamanoCliente(cliente.width(), cliente.height());
}

void VentanaForma::TamanoCliente(int ancho, int alto) {
    resize(ancho, alto + AltoMenu());
    Acomoda();
}

void VentanaForma::Acomoda() {
    int alto = altoMenu_;
    if (QMenuBar* menu = menu_.data()) {
        menu->setGeometry(0, 0, width(), alto);
    }
    cliente_->setGeometry(0, alto, width(), std::max(height() - alto, 0));
}

void VentanaForma::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Acomoda();
    if (!signalsBlocked()) {
        forma_->ClienteRedimensionado(cliente_->width(), cliente_->height());
    }
}

void VentanaForma::closeEvent(QCloseEvent* evento) {
    // The form decides: it closes (and is destroyed later) only when it has a close box.
    evento->ignore();
    if (!signalsBlocked()) {
        forma_->CierrePedido();
    }
}
