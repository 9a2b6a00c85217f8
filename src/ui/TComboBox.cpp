/*
 * Wraps a drop-down list whose positions count from 1. Every change made from code runs under a
 * signal blocker, so OnChange reaches handlers only for the user's selections. Style 1 makes the
 * list pick-only; any other style makes it editable.
 */
#include "ui/TComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

TComboBox::TComboBox(TControl* oParent) : TControl(oParent), lista_(new QComboBox(ClientePadre())) {
    Envuelve(lista_);
    // Every change made from code blocks the signals, so what arrives here is the user's.
    QObject::connect(lista_, &QComboBox::currentIndexChanged, lista_,
                     [this] { OnChange.Dispara(this); });
}

void TComboBox::nStyle(int valor) {
    nStyle_ = valor;
    QSignalBlocker bloqueo(lista_);
    lista_->setEditable(valor != kSoloLista);
}

void TComboBox::AddItem(const std::string& texto) {
    QSignalBlocker bloqueo(lista_);
    lista_->addItem(QString::fromStdString(texto));
}

std::vector<std::string> TComboBox::aItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < lista_->count(); ++i) {
        items.push_back(lista_->itemText(i).toStdString());
    }
    return items;
}

void TComboBox::aItems(const std::vector<std::string>& items) {
    QSignalBlocker bloqueo(lista_);
    lista_->clear();
    for (const std::string& texto : items) {
        lista_->addItem(QString::fromStdString(texto));
    }
}

bool TComboBox::SelectString(const std::string& texto) {
    // MatchFixedString matches the whole text ignoring case, so "madrid" finds "Madrid". The
    // search needs no blocker because it changes nothing.
    int posicion = lista_->findText(QString::fromStdString(texto), Qt::MatchFixedString);
    if (posicion < 0) {
        return false;
    }
    QSignalBlocker bloqueo(lista_);
    lista_->setCurrentIndex(posicion);
    return true;
}

std::string TComboBox::cText() const {
    return lista_->currentText().toStdString();
}

void TComboBox::cText(const std::string& texto) {
    // When no item matches, an editable list shows the text as typed, while a pick-only list keeps
    // its current selection.
    if (!SelectString(texto) && lista_->isEditable()) {
        QSignalBlocker bloqueo(lista_);
        lista_->setEditText(QString::fromStdString(texto));
    }
}

int TComboBox::nAt() const {
    // currentIndex is -1 when nothing is selected, which gives 0; the first item gives 1.
    return lista_->currentIndex() + 1;
}

void TComboBox::nAt(int posicion) {
    QSignalBlocker bloqueo(lista_);
    // nAt(0) passes -1, which clears the selection.
    lista_->setCurrentIndex(posicion - 1);
}
