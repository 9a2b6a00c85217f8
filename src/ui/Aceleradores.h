#pragma once

#include <QString>
#include <vector>

class QWidget;

// Keyboard accelerators (Alt + a letter) for the push buttons of a window that have none of
// their own: each takes the first letter of one of its words that no other control or menu
// of the window uses yet, in the order given (reading order), so the main buttons of a
// screen, which come first, get their initials; buttons in a container marked kSecundario
// choose last. A button whose initials are all taken goes
// without. The button's caption as the program knows it (TButton::cText) does not change.
class Aceleradores {
public:
    // The name of the widget property that marks an accelerator added here.
    static constexpr const char* kAgregado = "rz_acelerador";
    // The property that puts a container's buttons after all others (a side bar shared by
    // several screens).
    static constexpr const char* kSecundario = "rz_secundario";

    static void Asigna(QWidget* ventana, std::vector<QWidget*> enOrden);
    // The letter a caption's "&" marks, in lower case; a null QChar when there is none ("&&"
    // is a plain "&").
    static QChar Letra(const QString& texto);
};
