/*
 * Lays plain-text panels out in a horizontal box that ends with a stretch, so the layout holds one
 * item more than there are panels and panel n is layout item n−1.
 */
#include "ui/TStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

TStatusBar::TStatusBar(TControl* oParent) : TControl(oParent) {
    auto* barra = new QWidget(ClientePadre());
    Envuelve(barra);
    paneles_ = new QHBoxLayout(barra);
    paneles_->setContentsMargins(1, 1, 1, 1);
    paneles_->setSpacing(2);
    paneles_->addStretch(1);
}

void TStatusBar::AddItem(const std::string& texto, int nWidth) {
    auto* panel = new QLabel(QString::fromStdString(texto));
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(3, 0, 3, 0);
    if (nWidth > 0) {
        panel->setFixedWidth(nWidth);
    }
    // Before the trailing stretch; a panel without width takes the stretch's place.
    int posicion = paneles_->count() - 1;
    paneles_->insertWidget(posicion, panel, nWidth > 0 ? 0 : 1);
}

int TStatusBar::nItems() const {
    return paneles_->count() - 1;
}

std::string TStatusBar::GetText(int nPanel) const {
    // Numbers outside 1..nItems() give a null item or the stretch, which has no widget, so GetText
    // returns empty and SetText does nothing.
    QLayoutItem* item = paneles_->itemAt(nPanel - 1);
    auto* panel = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return panel ? panel->text().toStdString() : std::string();
}

void TStatusBar::SetText(int nPanel, const std::string& texto) {
    QLayoutItem* item = paneles_->itemAt(nPanel - 1);
    if (auto* panel = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
        panel->setText(QString::fromStdString(texto));
    }
}
