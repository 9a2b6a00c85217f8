#pragma once

#include "ui/TArrayBrowse.h"
#include "ui/TCheckBox.h"
#include "ui/TControl.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <QWindow>

// What a person does with the mouse, sent to the real widgets through Qt Test: a disabled or
// hidden control does not answer, as it would not answer the user. (Calling a handler
// directly would "press" a button the screen has switched off.) A control on a tab page that
// is not showing is reached as a person reaches it: by clicking its tab first.
class Gestos {
public:
    // A click in the middle of a control, sent to its window as the system sends input: a
    // window that a modal one blocks does not answer.
    static void ClicPorVentana(TControl* control) {
        QWidget* w = control->Widget();
        const QPoint punto = w->mapTo(w->window(), w->rect().center());
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, punto);
        QApplication::processEvents();
    }

    // A key sent to the window of `w` as the system sends it: shortcuts and accelerators are
    // looked up, and a blocked window gets nothing.
    static void TeclaPorVentana(QWidget* w, Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
        QTest::keyClick(w->window()->windowHandle(), tecla, modificadores);
    }

    // A click in the middle of a button, or of any control.
    static void Pulsa(TControl* control) {
        AbrePestana(control->Widget());
        QTest::mouseClick(control->Widget(), Qt::LeftButton);
    }

    // Ticks or clears a check box by clicking its square, when it is not already so.
    static void Marca(TCheckBox* casilla, bool valor) {
        if (casilla->lChecked() == valor) {
            return;
        }
        QWidget* w = casilla->Widget();
        AbrePestana(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    // A click on the cell of the current row (the first row when none is current) in column
    // `columna`, from 0.
    static void Clic(TArrayBrowse* lista, int columna = 0) {
        QTableView* vista = lista->Vista();
        AbrePestana(vista);
        const int fila = vista->currentIndex().isValid() ? vista->currentIndex().row() : 0;
        const QModelIndex celda = vista->model()->index(fila, columna);
        vista->scrollTo(celda);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(celda).center());
    }

    // A double click on the cell of the current row (the first row when none is current) in
    // column `columna`, from 0.
    static void DobleClic(TArrayBrowse* lista, int columna = 0) {
        QTableView* vista = lista->Vista();
        AbrePestana(vista);
        const int fila = vista->currentIndex().isValid() ? vista->currentIndex().row() : 0;
        const QModelIndex celda = vista->model()->index(fila, columna);
        vista->scrollTo(celda);
        // As the system sends it: a click, then the second press as a double click.
        const QPoint punto = vista->visualRect(celda).center();
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, punto);
    }

private:
    // Clicks the tab of every tab page the widget stands on that is not the one showing.
    static void AbrePestana(QWidget* w) {
        for (QWidget* hijo = w; hijo != nullptr; hijo = hijo->parentWidget()) {
            QWidget* padre = hijo->parentWidget();
            auto* pestanas =
                padre != nullptr ? qobject_cast<QTabWidget*>(padre->parentWidget()) : nullptr;
            if (pestanas == nullptr || pestanas->indexOf(hijo) < 0 ||
                pestanas->currentWidget() == hijo) {
                continue;
            }
            QTabBar* barra = pestanas->tabBar();
            QTest::mouseClick(barra, Qt::LeftButton, {},
                              barra->tabRect(pestanas->indexOf(hijo)).center());
        }
    }
};
