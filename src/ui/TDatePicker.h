#pragma once

#include "base/Fecha.h"
#include "ui/TControl.h"

class QDateEdit;

// Date entry, shown day/month/year, with a calendar that drops down.
class TDatePicker : public TControl {
public:
    explicit TDatePicker(TControl* oParent);

    Fecha dValue() const;
    void dValue(const Fecha& fecha);

    Evento<TControl*> OnChange;

private:
    QDateEdit* fecha_;
};
