#include "ui/TExplorerBar.h"

#include "ui/Aceleradores.h"
#include "ui/BarraExploradora.h"
#include "ui/TPanel.h"

TExplorerBar::TExplorerBar(TControl* oParent)
    : TControl(oParent), barra_(new BarraExploradora(ClientePadre())) {
    Envuelve(barra_);
    // The screen's own buttons choose their accelerators before those of the side bar.
    barra_->setProperty(Aceleradores::kSecundario, true);
}

void TExplorerBar::AddItem(const std::string& cCaption) {
    barra_->AgregaGrupo(QString::fromStdString(cCaption));
}

void TExplorerBar::AgregaPanel(TPanel* panel) {
    barra_->AgregaCuerpo(panel->Widget());
}
