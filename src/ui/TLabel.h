#pragma once

#include "TControl.h"

#include <string>

class QLabel;

// Static text.
class TLabel : public TControl {
public:
    explicit TLabel(TControl* oParent);

    std::string cText() const;
    void cText(const std::string& texto);
    // 0 left, 2 right, 6 centre.
    int nAlignment() const { return nAlignment_; }
    void nAlignment(int valor);
    bool lMultiline() const;
    void lMultiline(bool valor);

private:
    QLabel* etiqueta_;
    int nAlignment_ = 0;
};
