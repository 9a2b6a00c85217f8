#include "ui/TExplorerBar.h"

#include "ui/BarraExploradora.h"
#include "ui/TPanel.h"

TExplorerBar::TExplorerBar(TControl* oParent)
    : TControl(oParent), barra_(new BarraExploradora(ClientePadre())) {
    Envuelve(barra_);
}

void TExplorerBar::AddItem(const std::string& cCaption) {
    barra_->AgregaGrupo(QString::fromStdString(cCaption));
}

void TExplorerBar::AgregaPanel(TPanel* panel) {
    barra_->AgregaCuerpo(panel->Widget());
}
