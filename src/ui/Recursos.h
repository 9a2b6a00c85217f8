#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <string>

// The program's named images (button bitmaps, pictures, banners, the report icon and the
// pointer cursor), drawn as SVG and embedded in the executable. Names are matched without
// regard to case.
class Recursos {
public:
    // The image at its nominal size in device-independent pixels, rendered sharp for the
    // primary screen (its pixel size is the nominal size times the pixmap's devicePixelRatio).
    // Null for an unknown name.
    static QPixmap Bitmap(const std::string& nombre);

    // The image as an icon with sharp renderings for the common sizes. Null for an unknown name.
    static QIcon Icono(const std::string& nombre);

    // The named cursor with its hot spot; the default cursor for any other name.
    static QCursor Cursor(const std::string& nombre);

    static bool Existe(const std::string& nombre);
};
