/*
 * Checks the named image resources. Every name must resolve, in either case, to a pixmap of its
 * expected size that really draws something, plus an icon. Unknown names must give null images and
 * the arrow cursor. The hand cursor must have its hot spot, and icons must scale to the sizes
 * asked for.
 */
#include "ui/Recursos.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Caso {
    const char* nombre;
    int ancho;
    int alto;
};

// Every name the screens use, at the size their layouts were made for.
constexpr Caso kCasos[] = {
    {"correcto", 25, 23},     {"amarillo", 16, 16},     {"salir", 25, 23},
    {"puertasalida", 25, 24}, {"disco", 25, 26},        {"users", 30, 26},
    {"perfiles2", 30, 30},    {"config", 25, 29},       {"grafica", 32, 32},
    {"grafica1", 32, 32},     {"usuariomas", 25, 24},   {"usuariomenos", 25, 23},
    {"envia", 25, 25},        {"regresa", 25, 24},      {"perfilmas", 25, 18},
    {"perfilguarda", 25, 23}, {"perfilmenos", 25, 22},  {"angulo2", 20, 20},
    {"tacha3", 16, 16},       {"login", 176, 89},       {"llaves", 50, 46},
    {"titUsuarios", 595, 30}, {"titPerfiles", 595, 30}, {"Chart5", 32, 32},
    {"larrow", 24, 24},
};

// Casting to unsigned char keeps std::toupper defined for bytes above 127. Multi-byte characters
// are left untouched.
std::string Mayusculas(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// True when some pixel is not fully transparent: the drawing really rendered.
bool TieneDibujo(const QPixmap& pixmap) {
    // The scan returns on the first pixel that is not fully transparent. A null or empty image
    // gives false.
    const QImage imagen = pixmap.toImage();
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            if (qAlpha(imagen.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(Recursos, CadaNombreExisteASuTamanoSinDistinguirMayusculas) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        // Each name is tried as written and in capitals, so lookup must ignore case.
        for (const std::string& nombre : {std::string(c.nombre), Mayusculas(c.nombre)}) {
            EXPECT_TRUE(Recursos::Existe(nombre));
            const QPixmap pixmap = Recursos::Bitmap(nombre);
            ASSERT_FALSE(pixmap.isNull());
            // The device-independent size keeps the check valid when the pixmap is scaled for a
            // high-DPI screen.
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(c.ancho, c.alto));
            EXPECT_FALSE(Recursos::Icono(nombre).isNull());
        }
        // Drawing content is checked once per name, with the original spelling.
        EXPECT_TRUE(TieneDibujo(Recursos::Bitmap(c.nombre)));
    }
}

TEST(Recursos, NombreDesconocidoNoDaNada) {
    EXPECT_FALSE(Recursos::Existe("noexiste"));
    EXPECT_FALSE(Recursos::Existe(""));
    EXPECT_TRUE(Recursos::Bitmap("noexiste").isNull());
    EXPECT_TRUE(Recursos::Icono("noexiste").isNull());
    // An unknown cursor name falls back to the arrow shape rather than a null cursor.
    EXPECT_EQ(Recursos::Cursor("noexiste").shape(), Qt::ArrowCursor);
}

TEST(Recursos, CursorDeMano) {
    const QCursor cursor = Recursos::Cursor("LArrow");
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(9, 1));
    EXPECT_FALSE(cursor.pixmap().isNull());
}

TEST(Recursos, IconoConVariosTamanos) {
    // The table spells it "Chart5"; the lowercase name resolves as well.
    const QIcon icono = Recursos::Icono("chart5");
    EXPECT_EQ(icono.pixmap(16, 16).size(), QSize(16, 16));
    EXPECT_EQ(icono.pixmap(48, 48).size(), QSize(48, 48));
}

} // namespace
