/*
 * A page that adds itself to its folder when made. Its caption and selection are looked up in the
 * folder's tab widget through its current tab index each time, so they follow the tab wherever it
 * is.
 */
#include "ui/TFolderPage.h"

#include "ui/TFolder.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

TFolderPage::TFolderPage(TFolder* oParent) : TControl(oParent), folder_(oParent) {
    Envuelve(new QWidget(ClientePadre()));
    folder_->AgregaPagina(this);
}

int TFolderPage::Posicion() const {
    return folder_->Pestanas()->indexOf(Widget());
}

std::string TFolderPage::cText() const {
    return folder_->Pestanas()->tabText(Posicion()).toStdString();
}

void TFolderPage::cText(const std::string& texto) {
    folder_->Pestanas()->setTabText(Posicion(), QString::fromStdString(texto));
}

void TFolderPage::Select() {
    QSignalBlocker bloqueo(folder_->Pestanas());
    folder_->Pestanas()->setCurrentIndex(Posicion());
}
