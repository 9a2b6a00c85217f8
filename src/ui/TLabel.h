#pragma once

#include "ui/TControl.h"

#include <string>

class QLabel;

// Static text.
class TLabel : public TControl {
public:
    explicit TLabel(TControl* oParent);

    using TControl::Create;

    void Create() override;

    std::string cText() const;
    void cText(const std::string& texto);
    // 0 left, 2 right, 6 centre.
    int nAlignment() const { return nAlignment_; }
    void nAlignment(int valor);
    bool lMultiline() const;
    void lMultiline(bool valor);

private:
    // The layouts were measured with a narrower face than the ones this platform has: a
    // one-line, left-aligned label grows to the right rather than cut its text off.
    void AjustaAncho();

    QLabel* etiqueta_;
    int nAlignment_ = 0;
    int anchoDado_ = 0; // the width the layout gave, before the label grew to its text
};
