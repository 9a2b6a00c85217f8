#include "TPanel.h"

#include "TExplorerBar.h"

#include <QWidget>

TPanel::TPanel(TControl* oParent) : TControl(oParent) {
    Envuelve(new QWidget(ClientePadre()));
    if (auto* barra = dynamic_cast<TExplorerBar*>(oParent)) {
        barra->AgregaPanel(this);
    }
}
