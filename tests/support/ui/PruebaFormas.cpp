/*
 * Ties each test to the single application. Afterwards it closes every form, then flushes pending
 * events so closed forms are deleted.
 */
#include "PruebaFormas.h"

#include <QCoreApplication>
#include <QEvent>

PruebaFormas::PruebaFormas() : aplicacion(TApplication::Instancia()) {
    aplicacion.cTitle("Prueba");
}

PruebaFormas::~PruebaFormas() {
    aplicacion.CierraTodo();
    Procesa();
}

void PruebaFormas::Procesa() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
