/*
 * Wraps a plain-text, top-left aligned QLabel that widens to fit its text, remembering the width
 * the layout gave so that switching wrapping on can return to it.
 */
#include "ui/TLabel.h"

#include "ui/Alineacion.h"

#include <QFontMetrics>
#include <QLabel>

TLabel::TLabel(TControl* oParent) : TControl(oParent), etiqueta_(new QLabel(ClientePadre())) {
    Envuelve(etiqueta_);
    etiqueta_->setTextFormat(Qt::PlainText);
    etiqueta_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::cText() const {
    return etiqueta_->text().toStdString();
}

void TLabel::Create() {
    // Widens before the base Create runs.
    AjustaAncho();
    TControl::Create();
}

void TLabel::cText(const std::string& texto) {
    etiqueta_->setText(QString::fromStdString(texto));
    AjustaAncho();
}

void TLabel::AjustaAncho() {
    if (etiqueta_->wordWrap() || nAlignment_ != 0) {
        return;
    }
    // The 2 pixels are slack beyond the text's advance: text 100 px wide needs 102, and a label 90
    // wide grows to 102.
    const int necesario = etiqueta_->fontMetrics().horizontalAdvance(etiqueta_->text()) + 2;
    if (necesario > nWidth()) {
        // Only the first growth records the width, so a later growth keeps the layout's width
        // rather than an already grown one.
        if (anchoDado_ == 0) {
            anchoDado_ = nWidth();
        }
        TControl::SetBounds(nLeft(), nTop(), necesario, nHeight());
    }
}

void TLabel::nAlignment(int valor) {
    nAlignment_ = valor;
    etiqueta_->setAlignment(Alineacion::Horizontal(valor) | Qt::AlignTop);
}

bool TLabel::lMultiline() const {
    return etiqueta_->wordWrap();
}

void TLabel::lMultiline(bool valor) {
    etiqueta_->setWordWrap(valor);
    // A label made multiline after its text was set had grown to one line: it wraps within
    // the width the layout gave it.
    if (valor && anchoDado_ > 0) {
        TControl::SetBounds(nLeft(), nTop(), anchoDado_, nHeight());
    }
}
