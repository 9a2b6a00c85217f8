// Where a report viewer goes beside its filter dialog, on screens of several sizes.
#include "ui/Colocacion.h"

#include <gtest/gtest.h>

namespace {

// A placement case: the free screen area, the dialog, and the viewer rectangle and dialog position
// expected back.
struct Caso {
    const char* que;
    QRect libre;
    QRect dialogo;
    QRect visor;         // expected
    QPoint dialogoAhora; // expected
};

TEST(Colocacion, AlLadoDelDialogoSinTaparloYDentroDeLaPantalla) {
    const QRect dialogo(300, 100, 480, 400);
    // In the first case the dialog ends at x 780 and the viewer starts 8 further, at 788; at 1100
    // wide it ends at 1888, within 1920. With no room beside it on a 1280 screen, the dialog moves
    // to x 0 and the viewer takes 488 to 1280, 792 wide.
    const Caso casos[] = {
        {"room on the right", QRect(0, 0, 1920, 1040), dialogo, QRect(788, 100, 1100, 900),
         QPoint(300, 100)},
        {"more room on the left", QRect(0, 0, 1920, 1040), QRect(1300, 100, 480, 400),
         QRect(192, 100, 1100, 900), QPoint(1300, 100)},
        {"no room: the dialog goes to the left edge", QRect(0, 0, 1280, 1024), dialogo,
         QRect(488, 100, 792, 900), QPoint(0, 100)},
        {"screen lower than the viewer: it starts higher", QRect(0, 0, 1920, 768), dialogo,
         QRect(788, 0, 1100, 768), QPoint(300, 100)},
        {"screen narrower than the minimum: the whole width", QRect(0, 0, 640, 480), dialogo,
         QRect(0, 0, 640, 480), QPoint(0, 100)},
    };
    for (const Caso& c : casos) {
        const Colocacion donde = Colocacion::JuntoA(c.libre, c.dialogo, 1100, 780, 900);
        EXPECT_EQ(donde.ventana, c.visor) << c.que;
        EXPECT_EQ(donde.vecinaArriba, c.dialogoAhora) << c.que;
        EXPECT_TRUE(c.libre.contains(donde.ventana)) << c.que;
        // Overlap is checked only on screens 1280 or wider; on the 640 one the viewer takes the
        // whole screen.
        if (c.libre.width() >= 1280) {
            EXPECT_FALSE(donde.ventana.intersects(QRect(donde.vecinaArriba, c.dialogo.size())))
                << c.que;
        }
    }
}

} // namespace
