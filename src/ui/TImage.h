#pragma once

#include "ui/TControl.h"

#include <string>

class QLabel;

// A picture from the program's resources, drawn at its own size in the middle of the
// control (or stretched to fill it).
class TImage : public TControl {
public:
    explicit TImage(TControl* oParent);

    const std::string& oPicture() const { return oPicture_; }
    void oPicture(const std::string& nombre);
    // 0 no border, otherwise a single-line frame.
    int nBorderStyle() const { return nBorderStyle_; }
    void nBorderStyle(int valor);
    bool lStretch() const;
    void lStretch(bool valor);

private:
    QLabel* imagen_;
    std::string oPicture_;
    int nBorderStyle_ = 1;
};
