#include "ui/CajaTexto.h"

#include <QFocusEvent>
#include <QTimer>

CajaTexto::CajaTexto(QWidget* padre) : QLineEdit(padre) {}

void CajaTexto::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    if (seleccionaAlEntrar_) {
        // After a mouse press has placed the cursor, or the selection would be lost.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
}

void CajaTexto::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    // Another window taking the focus (a message box, a menu) is not leaving the box:
    // the focus comes back here when that window goes.
    Qt::FocusReason razon = evento->reason();
    if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason && AlSalir &&
        !signalsBlocked()) {
        AlSalir();
    }
}
