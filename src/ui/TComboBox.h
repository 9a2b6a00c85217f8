#pragma once

#include "ui/TControl.h"

#include <string>
#include <vector>

class QComboBox;

// Drop-down list. OnChange fires when the user changes the selection; changes made from
// code (AddItem, aItems, SelectString, cText) fire nothing.
class TComboBox : public TControl {
public:
    // nStyle values.
    enum { kSimple = 0, kSoloLista = 1, kEditable = 2 };

    explicit TComboBox(TControl* oParent);

    // 1 picks from the list only; other styles let the user type.
    int nStyle() const { return nStyle_; }
    void nStyle(int valor);

    void AddItem(const std::string& texto);
    std::vector<std::string> aItems() const;
    // Replaces the list; an empty list clears it.
    void aItems(const std::vector<std::string>& items);
    // Selects the item with that text; false when there is none.
    bool SelectString(const std::string& texto);
    // Text of the selection; writing selects the item with that text.
    std::string cText() const;
    void cText(const std::string& texto);
    // Position of the selection, from 1 (0 when nothing is selected).
    int nAt() const;
    void nAt(int posicion);

    Evento<TControl*> OnChange;

private:
    QComboBox* lista_;
    int nStyle_ = kSoloLista;
};
