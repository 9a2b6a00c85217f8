#pragma once

#include "ui/TControl.h"

#include <string>

class QPushButton;

// Plain push button. An "&" in the caption marks the keyboard accelerator letter.
class TButton : public TControl {
public:
    explicit TButton(TControl* oParent);

    std::string cText() const;
    void cText(const std::string& texto);

    Evento<TControl*> OnClick;

protected:
    QPushButton* Boton() const { return boton_; }

private:
    QPushButton* boton_;
};
