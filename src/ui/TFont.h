#pragma once

#include <string>

class QFont;

// A font as the layouts describe it: face, size in points, style flags and weight
// (400 normal, 700 bold).
class TFont {
public:
    TFont() = default;
    TFont(std::string cFaceName, int nSize, int nStyle = 0, int nWeight = 400);

    static TFont Create(const std::string& cFaceName, int nSize, int nStyle = 0, int nWeight = 400);

    const std::string& cFaceName() const { return cFaceName_; }
    int nSize() const { return nSize_; }
    int nStyle() const { return nStyle_; }
    int nWeight() const { return nWeight_; }
    bool lBold() const { return nWeight_ >= 700; }

    QFont Qt() const;
    static TFont DesdeQt(const QFont& fuente);

    bool operator==(const TFont&) const = default;

private:
    std::string cFaceName_ = "MS Sans Serif";
    int nSize_ = 8;
    int nStyle_ = 0;
    int nWeight_ = 400;
};
