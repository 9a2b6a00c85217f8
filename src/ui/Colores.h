#pragma once

class QColor;

// Windows RGB colour numbers (red + 256 green + 65536 blue), as the layouts give colours.
class Colores {
public:
    static QColor AQt(long color);
    static long DeQt(const QColor& color);
};

// Not named RGB: that is a macro of the Windows headers.
constexpr long ColorRGB(int rojo, int verde, int azul) {
    return static_cast<long>(rojo) + 256L * verde + 65536L * azul;
}

// The colours the screens use, by name.
constexpr long kNegro = ColorRGB(0, 0, 0);
constexpr long kBlanco = ColorRGB(255, 255, 255);
constexpr long kRojo = ColorRGB(255, 0, 0);
constexpr long kGranate = ColorRGB(128, 0, 0);
constexpr long kAzulMarino = ColorRGB(0, 0, 128);

// The system colour of the given Windows index (5: window background).
long GetSysColor(int nIndice);
