#pragma once

#include "ui/TControl.h"

#include <string>

class QHBoxLayout;

// Status line made of panels side by side.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(TControl* oParent);

    // Adds a panel; with no width (0) it takes the room left.
    void AddItem(const std::string& texto, int nWidth = 0);
    int nItems() const;
    // Text of panel `nPanel`, from 1.
    std::string GetText(int nPanel) const;
    void SetText(int nPanel, const std::string& texto);

private:
    QHBoxLayout* paneles_;
};
