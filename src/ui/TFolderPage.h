#pragma once

#include "ui/TControl.h"

#include <string>

class TFolder;

// One page of a folder; a container for the controls shown on it.
class TFolderPage : public TControl {
public:
    explicit TFolderPage(TFolder* oParent);

    std::string cText() const;
    void cText(const std::string& texto);
    using TControl::Create;
    // The folder shows and hides its pages itself.
    void Create() override {}
    // Brings the page to the front.
    void Select();
    // Scrolling step of the page; kept for the layouts, the pages do not scroll.
    int nScrollIncrement() const { return nScrollIncrement_; }
    void nScrollIncrement(int valor) { nScrollIncrement_ = valor; }

private:
    int Posicion() const;

    TFolder* folder_;
    int nScrollIncrement_ = 0;
};
