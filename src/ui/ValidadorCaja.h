#pragma once

#include <QValidator>

// What a TEdit accepts as typed: digits only when numeric, and the case it forces.
class ValidadorCaja final : public QValidator {
    Q_OBJECT
public:
    enum Caso { kComoSeEscribe = 0, kMayusculas = 1, kMinusculas = 2 };

    explicit ValidadorCaja(QObject* padre) : QValidator(padre) {}

    void Numerico(bool valor) { numerico_ = valor; }
    bool Numerico() const { return numerico_; }
    void Caso(int valor) { caso_ = valor; }
    int Caso() const { return caso_; }

    State validate(QString& entrada, int& posicion) const override;

private:
    bool numerico_ = false;
    int caso_ = kComoSeEscribe;
};
