#pragma once

#include "ui/TControl.h"

#include <vector>

class QTabWidget;
class TFolderPage;

// Tab control. Its pages are TFolderPage controls made with the folder as parent; disabling
// the folder disables every page.
class TFolder : public TControl {
public:
    explicit TFolder(TControl* oParent);

    // Page in front, from 1.
    int nIndex() const;
    void nIndex(int posicion);
    const std::vector<TFolderPage*>& aPages() const { return paginas_; }

    Evento<TControl*> OnChange;

    // Called by a page being made.
    void AgregaPagina(TFolderPage* pagina);
    QTabWidget* Pestanas() const { return pestanas_; }

private:
    QTabWidget* pestanas_;
    std::vector<TFolderPage*> paginas_;
};
