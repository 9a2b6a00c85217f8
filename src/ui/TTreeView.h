#pragma once

#include "ui/TControl.h"
#include "ui/TTreeItem.h"

#include <memory>
#include <string>
#include <vector>

class QTreeWidget;

// A list of items the user picks from (the report names of the main screens).
class TTreeView : public TControl {
public:
    explicit TTreeView(TControl* oParent);
    ~TTreeView() override;

    TTreeItem* AddItem(const std::string& texto);
    // The selected item, or nullptr when none is.
    TTreeItem* GetSelectedItem() const;
    // Selects an item (nullptr clears the selection).
    void Select(TTreeItem* item);
    const std::vector<std::unique_ptr<TTreeItem>>& aItems() const { return items_; }

    Evento<TControl*> OnChange;
    Evento<TControl*> OnDblClick;

private:
    QTreeWidget* arbol_;
    std::vector<std::unique_ptr<TTreeItem>> items_;
};
