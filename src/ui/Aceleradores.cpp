/*
 * Adds Alt-key accelerators to push buttons that lack one. Asigna first gathers the letters the
 * window already uses, through Tomadas and Letra. It then walks the buttons, main ones first, and
 * gives each the first word initial from Iniciales that is still free. Each letter given joins the
 * taken set at once, so no two buttons get the same letter.
 */
#include "ui/Aceleradores.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QVariant>
#include <algorithm>

namespace {

// The letters already taken in the window: the menu bar's titles and the controls whose
// captions mark their own.
QSet<QChar> Tomadas(QWidget* ventana) {
    QSet<QChar> tomadas;
    auto agrega = [&](const QString& texto) {
        if (const QChar letra = Aceleradores::Letra(texto); !letra.isNull()) {
            tomadas.insert(letra);
        }
    };
    for (QMenuBar* barra : ventana->findChildren<QMenuBar*>()) {
        for (QAction* accion : barra->actions()) {
            agrega(accion->text());
        }
    }
    for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>()) {
        agrega(boton->text());
    }
    // A label's "&" acts only when the label has a buddy, so only those labels take a letter.
    for (QLabel* etiqueta : ventana->findChildren<QLabel*>()) {
        if (etiqueta->buddy()) {
            agrega(etiqueta->text());
        }
    }
    return tomadas;
}

// Where each word of the caption starts, when it starts with a letter.
std::vector<int> Iniciales(const QString& texto) {
    std::vector<int> posiciones;
    for (int i = 0; i < texto.size(); ++i) {
        // In "Guardar perfil" the starts are 0 and 8; a word that begins with a digit gives none.
        if (texto[i].isLetter() && (i == 0 || !texto[i - 1].isLetterOrNumber())) {
            posiciones.push_back(i);
        }
    }
    return posiciones;
}

bool EnSecundario(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (w->property(Aceleradores::kSecundario).toBool()) {
            return true;
        }
    }
    return false;
}

} // namespace

QChar Aceleradores::Letra(const QString& texto) {
    // The loop stops one short of the end, so a trailing "&" marks nothing. For "Save && &Exit" it
    // skips the pair and answers e.
    for (int i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] == u'&') {
            if (texto[i + 1] != u'&') {
                return texto[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

void Aceleradores::Asigna(QWidget* ventana, std::vector<QWidget*> enOrden) {
    // stable_partition keeps the reading order within the main group and within the secondary
    // group.
    std::stable_partition(enOrden.begin(), enOrden.end(),
                          [](const QWidget* w) { return !EnSecundario(w); });
    QSet<QChar> tomadas = Tomadas(ventana);
    for (QWidget* w : enOrden) {
        auto* boton = qobject_cast<QPushButton*>(w);
        // A caption that already holds any "&", including "&&", is left as it is.
        if (!boton || boton->text().contains(u'&')) {
            continue;
        }
        for (int i : Iniciales(boton->text())) {
            const QChar letra = boton->text()[i].toLower();
            if (!tomadas.contains(letra)) {
                tomadas.insert(letra);
                // With n taken, "Nuevo perfil" becomes "Nuevo &perfil"; with n and p both taken it
                // stays plain.
                boton->setText(boton->text().insert(i, u'&'));
                boton->setProperty(kAgregado, true);
                break;
            }
        }
    }
}
