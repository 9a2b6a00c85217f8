/*
 * Wraps a tab widget whose pages count from 1, keeping its pages in the order they were added.
 * OnChange fires on page switches not made by nIndex or AgregaPagina.
 */
#include "ui/TFolder.h"

#include "ui/TFolderPage.h"

#include <QSignalBlocker>
#include <QTabWidget>

TFolder::TFolder(TControl* oParent) : TControl(oParent), pestanas_(new QTabWidget(ClientePadre())) {
    Envuelve(pestanas_);
    QObject::connect(pestanas_, &QTabWidget::currentChanged, pestanas_,
                     [this] { OnChange.Dispara(this); });
}

int TFolder::nIndex() const {
    return pestanas_->currentIndex() + 1;
}

void TFolder::nIndex(int posicion) {
    QSignalBlocker bloqueo(pestanas_);
    // Positions below 1 go to the first page.
    pestanas_->setCurrentIndex(std::max(posicion, 1) - 1);
}

void TFolder::AgregaPagina(TFolderPage* pagina) {
    paginas_.push_back(pagina);
    QSignalBlocker bloqueo(pestanas_);
    pestanas_->addTab(pagina->Widget(), QString());
}
