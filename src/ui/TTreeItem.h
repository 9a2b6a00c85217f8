#pragma once

#include <string>

class QTreeWidgetItem;

// One item of a tree view.
class TTreeItem {
public:
    explicit TTreeItem(QTreeWidgetItem* item) : item_(item) {}

    std::string cText() const;
    void cText(const std::string& texto);
    QTreeWidgetItem* Item() const { return item_; }

private:
    QTreeWidgetItem* item_;
};
