#pragma once

#include "ui/Evento.h"

#include <string>

class QAction;
class TMenu;

// An item of a menu. Its action receives the item and the menu.
class TMenuItem {
public:
    TMenuItem(QAction* accion, TMenu* menu);

    std::string cText() const;
    void cText(const std::string& texto);
    bool lEnabled() const;
    void lEnabled(bool valor);
    TMenu* oMenu() const { return menu_; }
    QAction* Accion() const { return accion_; }

    Evento<TMenuItem*, TMenu*> OnClick;

private:
    QAction* accion_;
    TMenu* menu_;
};
