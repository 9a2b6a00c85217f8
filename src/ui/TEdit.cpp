/*
 * Wraps a one-line text box whose validator enforces digits-only entry and letter case as the user
 * types. OnExit fires when the box loses focus, and OnChange fires on edits the user makes.
 * textEdited is not emitted by setText, so values set from code fire no OnChange. The password
 * mask character is applied through a style sheet, rebuilt whenever the echo mode or the character
 * changes.
 */
#include "ui/TEdit.h"

#include "ui/Alineacion.h"
#include "ui/CajaTexto.h"
#include "ui/ValidadorCaja.h"

TEdit::TEdit(TControl* oParent)
    : TControl(oParent), caja_(new CajaTexto(ClientePadre())),
      validador_(new ValidadorCaja(caja_)) {
    Envuelve(caja_);
    caja_->setValidator(validador_);
    caja_->AlSalir = [this] { OnExit.Dispara(this); };
    QObject::connect(caja_, &QLineEdit::textEdited, caja_, [this] { OnChange.Dispara(this); });
}

std::string TEdit::Value() const {
    return caja_->text().toStdString();
}

void TEdit::Value(const Valor& valor) {
    // The case is forced on what the user types; a value set from code is kept as it is.
    int caso = validador_->Caso();
    // With the case rule off during setText, a value such as "abc" stays lower case even when
    // upper case is set.
    validador_->Caso(ValidadorCaja::kComoSeEscribe);
    caja_->setText(QString::fromStdString(valor.Texto()));
    validador_->Caso(caso);
}

bool TEdit::lAutoSelect() const {
    return caja_->SeleccionaAlEntrar();
}
void TEdit::lAutoSelect(bool valor) {
    caja_->SeleccionaAlEntrar(valor);
}

bool TEdit::lPassword() const {
    return caja_->echoMode() == QLineEdit::Password;
}

void TEdit::lPassword(bool valor) {
    caja_->setEchoMode(valor ? QLineEdit::Password : QLineEdit::Normal);
    AplicaMascara();
}

void TEdit::cPasswordChar(const std::string& caracter) {
    cPasswordChar_ = caracter;
    AplicaMascara();
}

void TEdit::AplicaMascara() {
    QString caracter = QString::fromStdString(cPasswordChar_);
    // Outside password mode, or with an empty character, the style sheet is cleared and the
    // style's default mask character shows.
    if (!lPassword() || caracter.isEmpty()) {
        caja_->setStyleSheet(QString());
        return;
    }
    caja_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                             .arg(caracter.toUcs4().value(0)));
}

bool TEdit::lNumeric() const {
    return validador_->Numerico();
}
void TEdit::lNumeric(bool valor) {
    validador_->Numerico(valor);
}
int TEdit::nCharCase() const {
    return validador_->Caso();
}
void TEdit::nCharCase(int valor) {
    validador_->Caso(valor);
}
bool TEdit::lReadOnly() const {
    return caja_->isReadOnly();
}
void TEdit::lReadOnly(bool valor) {
    caja_->setReadOnly(valor);
}
int TEdit::nMaxLength() const {
    return caja_->maxLength();
}
void TEdit::nMaxLength(int valor) {
    caja_->setMaxLength(valor);
}

void TEdit::nAlignment(int valor) {
    nAlignment_ = valor;
    // Vertical centring is always added to the horizontal part that Alineacion gives.
    caja_->setAlignment(Alineacion::Horizontal(valor) | Qt::AlignVCenter);
}
