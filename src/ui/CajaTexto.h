#pragma once

#include <QLineEdit>
#include <functional>

// The line edit of a TEdit: tells when the user leaves it and selects all on entry when
// asked to.
class CajaTexto final : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaTexto(QWidget* padre);

    bool SeleccionaAlEntrar() const { return seleccionaAlEntrar_; }
    void SeleccionaAlEntrar(bool valor) { seleccionaAlEntrar_ = valor; }
    std::function<void()> AlSalir;

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    bool seleccionaAlEntrar_ = false;
};
