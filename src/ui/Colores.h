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

// The system colour of the given Windows index (5: window background).
long GetSysColor(int nIndice);
