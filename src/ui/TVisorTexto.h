#pragma once

#include "ui/TControl.h"

#include <string>
#include <vector>

class QTextBrowser;

// Read-only view of a long text with its own scroll bars: plain text, or Markdown shown
// formatted (headings, lists, tables, emphasis). The help window shows the manual in it.
class TVisorTexto : public TControl {
public:
    explicit TVisorTexto(TControl* oParent);

    // The text as shown, without formatting.
    std::string cText() const;
    void cText(const std::string& texto);
    // Shows Markdown text formatted.
    void cMarkdown(const std::string& texto);
    // The titles of the text's headings, in order (for navigation and tests).
    std::vector<std::string> aTitulos() const;

private:
    QTextBrowser* visor_;
};
