#pragma once

#include "ui/TControl.h"

#include <string>

class QCheckBox;

// Check box. Its events come from the user only: setting lChecked from code fires nothing.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TControl* oParent);

    std::string cText() const;
    void cText(const std::string& texto);
    bool lChecked() const;
    void lChecked(bool valor);

    Evento<TControl*> OnClick;
    Evento<TControl*> OnChange;

private:
    QCheckBox* casilla_;
};
