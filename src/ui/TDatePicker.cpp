/*
 * Wraps a date edit shown as day/month/year with a calendar popup, starting on today's date.
 * OnChange fires on each date change the user makes, while setting dValue from code blocks signals
 * and fires nothing.
 */
#include "ui/TDatePicker.h"

#include <QDateEdit>
#include <QSignalBlocker>

TDatePicker::TDatePicker(TControl* oParent)
    : TControl(oParent), fecha_(new QDateEdit(ClientePadre())) {
    Envuelve(fecha_);
    fecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha_->setCalendarPopup(true);
    dValue(Fecha::Hoy());
    QObject::connect(fecha_, &QDateEdit::dateChanged, fecha_, [this] { OnChange.Dispara(this); });
}

Fecha TDatePicker::dValue() const {
    QDate fecha = fecha_->date();
    return Fecha{fecha.year(), fecha.month(), fecha.day()};
}

void TDatePicker::dValue(const Fecha& fecha) {
    QSignalBlocker bloqueo(fecha_);
    fecha_->setDate(QDate(fecha.anio, fecha.mes, fecha.dia));
}
