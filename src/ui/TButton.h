#pragma once

#include "ui/TControl.h"

#include <string>

class QPushButton;

// Plain push button. An "&" in the caption marks the keyboard accelerator letter.
class TButton : public TControl {
public:
    // The widget property that marks the button Escape presses.
    static constexpr const char* kCancelar = "rz_cancelar";

    explicit TButton(TControl* oParent);

    std::string cText() const;
    void cText(const std::string& texto);

    // The button that Enter presses anywhere in its window (its text boxes included).
    bool lDefault() const;
    void lDefault(bool valor);
    // The button that Escape presses anywhere in its window.
    bool lCancel() const;
    void lCancel(bool valor);

    Evento<TControl*> OnClick;

protected:
    QPushButton* Boton() const { return boton_; }

private:
    QPushButton* boton_;
};
