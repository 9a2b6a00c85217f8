#pragma once

#include "base/Valor.h"
#include "ui/TControl.h"

#include <string>

class CajaTexto;
class ValidadorCaja;

// One-line text box. Value is always text: what is typed.
class TEdit : public TControl {
public:
    explicit TEdit(TControl* oParent);

    std::string Value() const;
    void Value(const Valor& valor);
    std::string cText() const { return Value(); }
    void cText(const std::string& texto) { Value(texto); }

    // Select the whole text when the box is entered.
    bool lAutoSelect() const;
    void lAutoSelect(bool valor);
    // Masked entry, each character shown as cPasswordChar.
    bool lPassword() const;
    void lPassword(bool valor);
    const std::string& cPasswordChar() const { return cPasswordChar_; }
    void cPasswordChar(const std::string& caracter);
    // Only digits can be typed.
    bool lNumeric() const;
    void lNumeric(bool valor);
    // 0 as typed, 1 upper case, 2 lower case.
    int nCharCase() const;
    void nCharCase(int valor);
    bool lReadOnly() const;
    void lReadOnly(bool valor);
    int nMaxLength() const;
    void nMaxLength(int valor);
    int nAlignment() const { return nAlignment_; }
    void nAlignment(int valor);

    // The box loses the focus.
    Evento<TControl*> OnExit;
    // The text was changed by the user.
    Evento<TControl*> OnChange;

private:
    void AplicaMascara();

    CajaTexto* caja_;
    ValidadorCaja* validador_;
    std::string cPasswordChar_;
    int nAlignment_ = 0;
};
