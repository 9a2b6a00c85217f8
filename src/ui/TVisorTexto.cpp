/*
 * Wraps a read-only QTextBrowser in a TControl: text goes in as plain text or as Markdown, and
 * comes out either as plain text or as the titles of its headings, found by walking the document
 * block by block.
 */
#include "ui/TVisorTexto.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

TVisorTexto::TVisorTexto(TControl* oParent)
    : TControl(oParent), visor_(new QTextBrowser(ClientePadre())) {
    Envuelve(visor_);
    visor_->setReadOnly(true);
    // Clicking a link does not make the browser leave the text it shows.
    visor_->setOpenLinks(false);
    visor_->setUndoRedoEnabled(false);
}

std::string TVisorTexto::cText() const {
    return visor_->document()->toPlainText().toStdString();
}

void TVisorTexto::cText(const std::string& texto) {
    visor_->setPlainText(QString::fromStdString(texto));
}

void TVisorTexto::cMarkdown(const std::string& texto) {
    visor_->document()->setMarkdown(QString::fromStdString(texto));
    // Starts the view at the top of the new text.
    visor_->moveCursor(QTextCursor::Start);
}

std::vector<std::string> TVisorTexto::aTitulos() const {
    std::vector<std::string> titulos;
    for (QTextBlock bloque = visor_->document()->begin(); bloque.isValid();
         bloque = bloque.next()) {
        if (bloque.blockFormat().headingLevel() > 0) {
            titulos.push_back(bloque.text().toStdString());
        }
    }
    return titulos;
}
