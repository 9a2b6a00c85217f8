/*
 * Presents a flat, headerless, single-selection QTreeWidget and keeps a TTreeItem wrapper for each
 * row added, in order; selection changes and double clicks fire OnChange and OnDblClick.
 */
#include "ui/TTreeView.h"

#include "ui/DelegadoRenglones.h"

#include <QSignalBlocker>
#include <QTreeWidget>

TTreeView::TTreeView(TControl* oParent)
    : TControl(oParent), arbol_(new QTreeWidget(ClientePadre())) {
    Envuelve(arbol_);
    arbol_->setHeaderHidden(true);
    // Items are only added at top level, so no expand arrows are drawn.
    arbol_->setRootIsDecorated(false);
    arbol_->setSelectionMode(QAbstractItemView::SingleSelection);
    arbol_->setItemDelegate(new DelegadoRenglones(arbol_));
    arbol_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(arbol_, &QTreeWidget::itemSelectionChanged, arbol_,
                     [this] { OnChange.Dispara(this); });
    QObject::connect(arbol_, &QTreeWidget::itemDoubleClicked, arbol_,
                     [this] { OnDblClick.Dispara(this); });
}

TTreeView::~TTreeView() = default;

TTreeItem* TTreeView::AddItem(const std::string& texto) {
    auto* item = new QTreeWidgetItem(arbol_, QStringList{QString::fromStdString(texto)});
    // The tooltip repeats the text, so rows cut off with the horizontal scroll bar turned off can
    // still be read.
    item->setToolTip(0, item->text(0));
    items_.push_back(std::make_unique<TTreeItem>(item));
    return items_.back().get();
}

TTreeItem* TTreeView::GetSelectedItem() const {
    QList<QTreeWidgetItem*> seleccion = arbol_->selectedItems();
    if (seleccion.isEmpty()) {
        return nullptr;
    }
    // Maps the selected Qt item back to its wrapper by linear search.
    for (const auto& item : items_) {
        if (item->Item() == seleccion.first()) {
            return item.get();
        }
    }
    return nullptr;
}

void TTreeView::Select(TTreeItem* item) {
    // Signals are blocked, so selecting from code fires no OnChange.
    QSignalBlocker bloqueo(arbol_);
    arbol_->clearSelection();
    if (item) {
        arbol_->setCurrentItem(item->Item());
        item->Item()->setSelected(true);
    }
}
