#pragma once

#include "ui/TControl.h"

#include <string>

class QRadioButton;

// Option button; the option buttons inside one container exclude each other.
class TRadio : public TControl {
public:
    explicit TRadio(TControl* oParent);

    std::string cText() const;
    void cText(const std::string& texto);
    bool lChecked() const;
    void lChecked(bool valor);

    Evento<TControl*> OnClick;

private:
    QRadioButton* opcion_;
};
