#pragma once

#include "ui/TButton.h"

// Push button with a bitmap beside its caption, and optionally its own mouse cursor.
class TBtnBmp : public TButton {
public:
    explicit TBtnBmp(TControl* oParent);

    // Bitmap resource name.
    const std::string& oBitmaps() const { return oBitmaps_; }
    void oBitmaps(const std::string& nombre);
    // Cursor resource name, shown over the button.
    const std::string& oCursor() const { return oCursor_; }
    void oCursor(const std::string& nombre);

    void SetBounds(int nLeft, int nTop, int nWidth, int nHeight) override;

private:
    // The bitmap at its own size, or smaller when the button is too low to hold it.
    void AjustaIcono();

    std::string oBitmaps_;
    std::string oCursor_;
};
