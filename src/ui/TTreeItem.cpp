/*
 * Reads and writes the text of the wrapped tree item's first column only.
 */
#include "ui/TTreeItem.h"

#include <QTreeWidgetItem>

std::string TTreeItem::cText() const {
    return item_->text(0).toStdString();
}

void TTreeItem::cText(const std::string& texto) {
    item_->setText(0, QString::fromStdString(texto));
}
