#include "ui/OrdenTeclado.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QWidget>
#include <algorithm>

namespace {

// Controls whose tops differ by less than this stand on one row (a label and its box).
constexpr int kMismoRenglon = 12;

// The direct child widgets of `padre`, in reading order.
std::vector<QWidget*> HijosEnOrden(QWidget* padre) {
    std::vector<QWidget*> hijos;
    for (QObject* objeto : padre->children()) {
        auto* hijo = qobject_cast<QWidget*>(objeto);
        if (hijo && !hijo->isWindow()) {
            hijos.push_back(hijo);
        }
    }
    std::stable_sort(hijos.begin(), hijos.end(),
                     [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    // Rows: each starts at the first control not within kMismoRenglon of the row's top.
    for (auto inicio = hijos.begin(); inicio != hijos.end();) {
        const int tope = (*inicio)->y();
        auto fin = std::find_if(inicio, hijos.end(),
                                [tope](QWidget* w) { return w->y() >= tope + kMismoRenglon; });
        std::stable_sort(inicio, fin, [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        inicio = fin;
    }
    return hijos;
}

bool TomaTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// Widgets that keep their inner parts (an editable box's line) to themselves.
bool EsCompuesto(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

void Recorre(QWidget* padre, std::vector<QWidget*>& orden) {
    for (QWidget* hijo : HijosEnOrden(padre)) {
        if (TomaTab(hijo)) {
            orden.push_back(hijo);
        }
        if (!EsCompuesto(hijo)) {
            Recorre(hijo, orden);
        }
    }
}

} // namespace

std::vector<QWidget*> OrdenTeclado::Controles(QWidget* raiz) {
    std::vector<QWidget*> orden;
    Recorre(raiz, orden);
    return orden;
}

std::vector<QWidget*> OrdenTeclado::Aplica(QWidget* raiz) {
    std::vector<QWidget*> orden = Controles(raiz);
    for (std::size_t i = 1; i < orden.size(); ++i) {
        QWidget::setTabOrder(orden[i - 1], orden[i]);
    }
    return orden;
}
