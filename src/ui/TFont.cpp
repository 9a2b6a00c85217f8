/*
 * Converts between the layouts' font description and QFont. Style bits 1, 2 and 4 map to italic,
 * underline and strike-out. A size or weight of 0 or less falls back to 8 points or 400.
 */
#include "ui/TFont.h"

#include <QFont>
#include <algorithm>

namespace {

// Style flags as the layouts give them.
constexpr int kItalica = 1;
constexpr int kSubrayada = 2;
constexpr int kTachada = 4;

} // namespace

TFont::TFont(std::string cFaceName, int nSize, int nStyle, int nWeight)
    : cFaceName_(std::move(cFaceName)), nSize_(nSize), nStyle_(nStyle), nWeight_(nWeight) {}

TFont TFont::Create(const std::string& cFaceName, int nSize, int nStyle, int nWeight) {
    return TFont(cFaceName, nSize, nStyle, nWeight);
}

QFont TFont::Qt() const {
    QFont fuente(QString::fromStdString(cFaceName_));
    fuente.setPointSize(nSize_ > 0 ? nSize_ : 8);
    // The weight is clamped to Qt's range of 1 to 1000; for example, 0 gives 400 and 1200 gives
    // 1000.
    fuente.setWeight(QFont::Weight(std::clamp(nWeight_ > 0 ? nWeight_ : 400, 1, 1000)));
    fuente.setItalic((nStyle_ & kItalica) != 0);
    fuente.setUnderline((nStyle_ & kSubrayada) != 0);
    fuente.setStrikeOut((nStyle_ & kTachada) != 0);
    return fuente;
}

TFont TFont::DesdeQt(const QFont& fuente) {
    int estilo = (fuente.italic() ? kItalica : 0) | (fuente.underline() ? kSubrayada : 0) |
                 (fuente.strikeOut() ? kTachada : 0);
    // pointSize is -1 for a font sized in pixels, and that value is carried into the TFont as it
    // is.
    return TFont(fuente.family().toStdString(), fuente.pointSize(), estilo, fuente.weight());
}
