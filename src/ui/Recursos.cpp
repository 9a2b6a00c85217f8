#include "ui/Recursos.h"

#include "base/Cadena.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

// The resources live in a static library: without an explicit reference the linker would
// drop the compiled resource data. The macro must be used outside any namespace.
static void RegistraRecursos() {
    Q_INIT_RESOURCE(recursos);
}

namespace {

enum class Tipo { Bitmap, Imagen, Icono, Cursor };

struct Recurso {
    const char* nombre; // lower case; also the file name under :/recursos/
    Tipo tipo;
    int ancho;
    int alto;
    int puntoX = 0; // cursor hot spot, in device-independent pixels
    int puntoY = 0;
};

// clang-format off
constexpr Recurso kRecursos[] = {
    {"correcto",     Tipo::Bitmap, 25, 23},
    {"amarillo",     Tipo::Bitmap, 16, 16},
    {"salir",        Tipo::Bitmap, 25, 23},
    {"puertasalida", Tipo::Bitmap, 25, 24},
    {"disco",        Tipo::Bitmap, 25, 26},
    {"users",        Tipo::Bitmap, 30, 26},
    {"perfiles2",    Tipo::Bitmap, 30, 30},
    {"config",       Tipo::Bitmap, 25, 29},
    {"grafica",      Tipo::Bitmap, 32, 32},
    {"grafica1",     Tipo::Bitmap, 32, 32},
    {"usuariomas",   Tipo::Bitmap, 25, 24},
    {"usuariomenos", Tipo::Bitmap, 25, 23},
    {"envia",        Tipo::Bitmap, 25, 25},
    {"regresa",      Tipo::Bitmap, 25, 24},
    {"perfilmas",    Tipo::Bitmap, 25, 18},
    {"perfilguarda", Tipo::Bitmap, 25, 23},
    {"perfilmenos",  Tipo::Bitmap, 25, 22},
    {"angulo2",      Tipo::Bitmap, 20, 20},
    {"tacha3",       Tipo::Bitmap, 16, 16},
    {"login",        Tipo::Bitmap, 176, 89},
    {"llaves",       Tipo::Imagen, 50, 46},
    {"titusuarios",  Tipo::Bitmap, 595, 30},
    {"titperfiles",  Tipo::Bitmap, 595, 30},
    {"chart5",       Tipo::Icono,  32, 32},
    {"larrow",       Tipo::Cursor, 24, 24, 9, 1},
};
// clang-format on

const Recurso* Busca(const std::string& nombre) {
    const std::string clave = Cadena::Minusculas(nombre);
    for (const Recurso& r : kRecursos) {
        if (clave == r.nombre) {
            return &r;
        }
    }
    return nullptr;
}

void Prepara() {
    static const bool listo = [] {
        RegistraRecursos();
        // The banners name their face as a CSS-style list, which the SVG renderer takes as
        // one family name; map that name to the faces it lists.
        QFont::insertSubstitutions("Liberation Sans, DejaVu Sans, sans-serif",
                                   {"Liberation Sans", "DejaVu Sans"});
        return true;
    }();
    (void)listo;
}

double RazonPantalla() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla != nullptr ? pantalla->devicePixelRatio() : 1.0;
}

// Draws the image scaled by `escala` on a transparent canvas of whole pixels.
QImage Pinta(const Recurso& r, double escala) {
    Prepara();
    QSvgRenderer svg(QStringLiteral(":/recursos/%1.svg").arg(QLatin1String(r.nombre)));
    QImage imagen(static_cast<int>(std::ceil(r.ancho * escala)),
                  static_cast<int>(std::ceil(r.alto * escala)),
                  QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    svg.render(&pintor, QRectF(0, 0, r.ancho * escala, r.alto * escala));
    return imagen;
}

// Renderings are kept for the life of the program: there are few and they are small.
QPixmap EnCache(const Recurso& r, double razon) {
    static std::map<std::pair<const Recurso*, double>, QPixmap> cache;
    auto [it, nuevo] = cache.try_emplace({&r, razon});
    if (nuevo) {
        it->second = QPixmap::fromImage(Pinta(r, razon));
        it->second.setDevicePixelRatio(razon);
    }
    return it->second;
}

} // namespace

QPixmap Recursos::Bitmap(const std::string& nombre) {
    const Recurso* r = Busca(nombre);
    return r != nullptr ? EnCache(*r, RazonPantalla()) : QPixmap();
}

QIcon Recursos::Icono(const std::string& nombre) {
    const Recurso* r = Busca(nombre);
    if (r == nullptr) {
        return QIcon();
    }
    static std::map<const Recurso*, QIcon> iconos;
    auto [it, nuevo] = iconos.try_emplace(r);
    if (nuevo) {
        // A title-bar icon is asked for at many sizes (16 to 64); the button images at their
        // own size on normal and doubled screens.
        const std::vector<double> escalas = r->tipo == Tipo::Icono
                                                ? std::vector<double>{0.5, 0.75, 1, 1.5, 2}
                                                : std::vector<double>{1, 2};
        for (double escala : escalas) {
            it->second.addPixmap(QPixmap::fromImage(Pinta(*r, escala)));
        }
    }
    return it->second;
}

QCursor Recursos::Cursor(const std::string& nombre) {
    const Recurso* r = Busca(nombre);
    if (r == nullptr || r->tipo != Tipo::Cursor) {
        return QCursor();
    }
    return QCursor(EnCache(*r, RazonPantalla()), r->puntoX, r->puntoY);
}

bool Recursos::Existe(const std::string& nombre) {
    return Busca(nombre) != nullptr;
}
