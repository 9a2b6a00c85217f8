/*
 * Wraps a plain QWidget; a panel whose parent is an explorer bar registers with it.
 */
#include "ui/TPanel.h"

#include "ui/TExplorerBar.h"

#include <QWidget>

TPanel::TPanel(TControl* oParent) : TControl(oParent) {
    Envuelve(new QWidget(ClientePadre()));
    if (auto* barra = dynamic_cast<TExplorerBar*>(oParent)) {
        barra->AgregaPanel(this);
    }
}
