/*
 * Moves or stretches a control when its parent resizes. The constructor records the reference
 * geometry and filters the parent's events, and each parent resize recomputes the bounds from that
 * reference.
 */
#include "ui/Anclas.h"

#include "ui/TControl.h"

#include <QEvent>

Anclas::Anclas(QWidget* control, int anclas)
    : control_(control), padre_(control->parentWidget()), anclas_(anclas) {
    padre_->installEventFilter(this);
    Rebasa();
}

Anclas::~Anclas() {
    padre_->removeEventFilter(this);
}

void Anclas::Rebasa() {
    base_ = control_->geometry();
    basePadre_ = padre_->size();
}

// Returns false, so the parent still handles its own resize.
bool Anclas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == padre_ && evento->type() == QEvent::Resize) {
        Ajusta();
    }
    return false;
}

// One axis: with both edges anchored the control stretches, with only the far edge it
// moves, otherwise it stays.
static void AjustaEje(int& inicio, int& largo, int delta, bool cerca, bool lejos) {
    if (cerca && lejos) {
        largo += delta;
    } else if (lejos) {
        inicio += delta;
    }
}

// Works from the reference, not the current bounds, so growing and then shrinking back restores
// the start. Anchored left and right, a parent 50 wider makes the control 50 wider; sizes are
// clamped at 0.
void Anclas::Ajusta() {
    int x = base_.x(), y = base_.y(), ancho = base_.width(), alto = base_.height();
    AjustaEje(x, ancho, padre_->width() - basePadre_.width(), anclas_ & TControl::kIzquierda,
              anclas_ & TControl::kDerecha);
    AjustaEje(y, alto, padre_->height() - basePadre_.height(), anclas_ & TControl::kArriba,
              anclas_ & TControl::kAbajo);
    control_->setGeometry(x, y, std::max(ancho, 0), std::max(alto, 0));
}
