#pragma once

#include "ui/TControl.h"

#include <string>

class QGroupBox;

// Framed container with a caption. Its children are placed relative to its top-left corner.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(TControl* oParent);

    std::string cText() const;
    void cText(const std::string& texto);

private:
    QGroupBox* grupo_;
};
