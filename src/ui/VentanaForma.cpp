#include "VentanaForma.h"

#include "TForm.h"

#include <QCloseEvent>
#include <QMenuBar>

VentanaForma::VentanaForma(TForm* forma)
    : QWidget(nullptr, Qt::Window), forma_(forma), cliente_(new QWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QMenuBar* VentanaForma::CreaMenu() {
    if (!menu_) {
        QSize cliente = cliente_->size();
        menu_ = new QMenuBar(this);
        menu_->show();
        TamanoCliente(cliente.width(), cliente.height());
    }
    return menu_;
}

int VentanaForma::AltoMenu() const {
    return menu_ ? menu_->sizeHint().height() : 0;
}

void VentanaForma::TamanoCliente(int ancho, int alto) {
    resize(ancho, alto + AltoMenu());
    Acomoda();
}

void VentanaForma::Acomoda() {
    int alto = AltoMenu();
    if (menu_) {
        menu_->setGeometry(0, 0, width(), alto);
    }
    cliente_->setGeometry(0, alto, width(), std::max(height() - alto, 0));
}

void VentanaForma::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Acomoda();
    forma_->ClienteRedimensionado(cliente_->width(), cliente_->height());
}

void VentanaForma::closeEvent(QCloseEvent* evento) {
    // The form decides: it closes (and is destroyed later) only when it has a close box.
    evento->ignore();
    forma_->CierrePedido();
}
