/*
 * Draws the pages of a report that has run onto any QPainter device, working in points and scaling
 * by the device's logical resolution so a page comes out at real size on screen, printer or PDF.
 * Pagina lays out the header block, column headings whose widths are shares of the usable width,
 * the body lines from pagina.desde up to pagina.hasta, and a page-number foot. Lienzo keeps the
 * current font and its metrics between calls. Pdf and Imprime both take the sheet from Hoja, open
 * one painter on their device and call Pagina once per page, starting a new device page before
 * each page after the first.
 */
#include "reports/dibujo/DibujoReporte.h"

#include "reports/motor/ErrorReporte.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace {

using Alineacion = DefinicionReporte::Alineacion;
using Tipo = DatosReporte::Tipo;

// Every text is drawn in this one family; only the size, bold and italic change.
const char* const kLetra = "Arial";
// Fills for the column-heading band, the odd data rows and the group headers, including the
// repeated "continúa" ones.
const QColor kTitulosColumna(217, 217, 217);
const QColor kFranja(242, 242, 242);
const QColor kGrupo(228, 234, 244);

// Passes an explicit length, so a string_view that is not null-terminated, such as a cell,
// converts correctly.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Every choice is centred vertically in its line; Izquierda and any value not listed fall back to
// left.
Qt::Alignment Alinea(Alineacion a) {
    switch (a) {
    case Alineacion::Derecha:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alineacion::Centro:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alineacion::Izquierda:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Draws in points on any device: `k` device units per point.
class Lienzo {
public:
    // k_ comes from the vertical logical resolution and serves both axes: at the PDF's 300 dpi, k_
    // = 300/72 ≈ 4.17, so a 10-point box spans about 41.7 device units.
    explicit Lienzo(QPainter& p) : p_(p), k_(p.device()->logicalDpiY() / 72.0) {}

    QRectF R(double x, double y, double w, double h) const {
        return QRectF(x * k_, y * k_, w * k_, h * k_);
    }

    // Must run before Texto: it sets the painter's font and caches its metrics and widest glyph.
    // Until then masAncho_ is 0, and the quick check in Texto lets every text through uncut.
    void Letra(double puntos, bool negrita = false, bool cursiva = false) {
        QFont f(QString::fromLatin1(kLetra));
        f.setPointSizeF(puntos);
        f.setBold(negrita);
        f.setItalic(cursiva);
        p_.setFont(f);
        metricas_ = QFontMetricsF(f, p_.device());
        masAncho_ = metricas_.maxWidth();
    }

    // A text cut with "…" when it does not fit its box.
    void Texto(double x, double y, double w, double h, const QString& t, Qt::Alignment a) {
        // The box is turned into device units here, so its width compares directly with the device
        // font's metrics.
        const QRectF caja = R(x, y, w, h);
        // Most cells are short: when even the widest letters would fit, nothing is measured.
        if (t.size() * masAncho_ <= caja.width() ||
            metricas_.horizontalAdvance(t) <= caja.width()) {
            // For example, 8 characters whose widest glyph is 20 units need at most 160, so in a
            // 200-wide box the text is drawn as it is, without being measured.
            p_.drawText(caja, static_cast<int>(a | Qt::TextSingleLine), t);
        } else {
            // Only text wider than the box is shortened: it keeps its start and ends in an
            // ellipsis within the box width.
            p_.drawText(caja, static_cast<int>(a | Qt::TextSingleLine),
                        metricas_.elidedText(t, Qt::ElideRight, caja.width()));
        }
    }

    void Fondo(double x, double y, double w, double h, const QColor& c) {
        p_.fillRect(R(x, y, w, h), c);
    }

    void Raya(double x1, double y1, double x2, double y2, double grueso = 0.6) {
        // The pen width is scaled by k_, so grueso is in points. The pen stays set afterwards,
        // which is why text drawing calls Tinta first.
        p_.setPen(QPen(Qt::black, grueso * k_));
        p_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_));
    }

    void Tinta() { p_.setPen(Qt::black); }

private:
    QPainter& p_;
    double k_;
    // A placeholder until Letra sets the real font, since QFontMetricsF needs a font to be built.
    QFontMetricsF metricas_{QFont()};
    double masAncho_ = 0;
};

// Pads a clock field to two digits: 7 gives "07" and 15 stays "15".
std::string DosCifras(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

// All positions are points from the page's top-left corner. The body starts at m.yCuerpo, and each
// line, whatever its type, takes m.linea.
void DibujoReporte::Pagina(QPainter& pintor, const ReporteEjecutado& r, int n) {
    const MedidasPagina& m = r.Medidas();
    const ReporteEjecutado::Pagina& pagina = r.PaginaN(n);
    const DatosReporte& datos = r.Cuerpo(pagina.cuerpo);
    const auto& columnas = datos.Cuerpo().columnas;
    Lienzo l(pintor);
    const double x0 = m.Izquierda();
    const double ancho = m.AnchoUtil();

    // Page header: company and printing date, title, filters.
    l.Tinta();
    const Fecha& f = r.Impreso();
    // The time is built from hora, minuto and segundo, so 9:05:03 prints as 09:05:03 after the
    // date's own text.
    const QString impreso = Q("Impreso: " + f.Texto() + " " + DosCifras(f.hora) + ":" +
                              DosCifras(f.minuto) + ":" + DosCifras(f.segundo));
    l.Letra(7.5);
    // The date takes the right 30% of the company row and the company name the left 70%, so a long
    // name is cut instead of running under the date.
    l.Texto(x0 + ancho * 0.7, m.yEmpresa, ancho * 0.3, 14, impreso,
            Qt::AlignRight | Qt::AlignVCenter);
    l.Letra(11, true);
    l.Texto(x0, m.yEmpresa, ancho * 0.7, 14, Q(r.Empresa()), Qt::AlignLeft | Qt::AlignVCenter);
    l.Letra(13, true);
    l.Texto(x0, m.yTitulo, ancho, 17, Q(r.Definicion().titulo), Qt::AlignLeft | Qt::AlignVCenter);
    l.Letra(8);
    l.Texto(x0, m.yFiltros, ancho, 12, Q(r.Filtros()), Qt::AlignLeft | Qt::AlignVCenter);
    l.Raya(x0, m.yRaya, x0 + ancho, m.yRaya, 1);

    // Column headings, on every page.
    double suma = 0;
    for (const auto& c : columnas) {
        suma += c.ancho;
    }
    // xs holds one more edge than there are columns, so xs[i+1] is column i's right edge. Widths
    // are relative: with a usable width of 500 and column widths 1, 2 and 2, xs is x0, x0+100,
    // x0+300 and x0+500.
    std::vector<double> xs{x0};
    for (const auto& c : columnas) {
        xs.push_back(xs.back() + ancho * c.ancho / suma);
    }
    // Each cell's text is inset 2.5 points from both edges of its column.
    constexpr double kHolgura = 2.5;
    l.Fondo(x0, m.yColumnas, ancho, m.altoColumnas, kTitulosColumna);
    l.Tinta();
    l.Letra(m.letra, true);
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        l.Texto(xs[i] + kHolgura, m.yColumnas, xs[i + 1] - xs[i] - 2 * kHolgura, m.altoColumnas,
                Q(columnas[i].encabezado), Alinea(columnas[i].alineacion));
    }

    // The body.
    double y = m.yCuerpo;
    // Groups that began on an earlier page and still run here get their first heading line again,
    // marked "(continúa)" and indented 10 points per nesting level.
    for (const std::uint32_t g : pagina.continua) {
        const auto& grupo = datos.GrupoN(g);
        l.Fondo(x0, y, ancho, m.linea, kGrupo);
        l.Tinta();
        l.Letra(m.letra, true);
        l.Texto(x0 + kHolgura + 10 * grupo.nivel, y, ancho - 2 * kHolgura, m.linea,
                Q(grupo.encabezado.front() + " (continúa)"), Qt::AlignLeft | Qt::AlignVCenter);
        y += m.linea;
    }
    const auto& lineas = datos.Lineas();
    // The row font is set once per run of consecutive data rows. Any other line type changes the
    // font and clears this flag, so the next row sets it again.
    bool letraFilas = false;
    for (std::uint32_t i = pagina.desde; i < pagina.hasta; ++i) {
        const DatosReporte::Linea& linea = lineas[i];
        if (linea.tipo == Tipo::Renglon) {
            // Shading follows the row's index in the data, not its place on the page, so the
            // stripes stay consistent across page breaks.
            if (linea.indice % 2 == 1) {
                l.Fondo(x0, y, ancho, m.linea, kFranja);
            }
            if (!letraFilas) {
                l.Tinta();
                l.Letra(m.letra);
                letraFilas = true;
            }
            for (std::size_t c = 0; c < columnas.size(); ++c) {
                const std::string_view celda = datos.Celda(linea.indice, static_cast<int>(c));
                // Empty cells are skipped, saving a draw call.
                if (!celda.empty()) {
                    l.Texto(xs[c] + kHolgura, y, xs[c + 1] - xs[c] - 2 * kHolgura, m.linea,
                            Q(celda), Alinea(columnas[c].alineacion));
                }
            }
            y += m.linea;
            continue;
        }
        letraFilas = false;
        const QString texto = Q(datos.TextoDe(linea));
        switch (linea.tipo) {
        case Tipo::Encabezado: {
            const int nivel = datos.GrupoN(linea.indice).nivel;
            l.Fondo(x0, y, ancho, m.linea, kGrupo);
            l.Tinta();
            // The first line names the group; the ones under it tell more about it.
            l.Letra(m.letra, linea.parte == 0);
            l.Texto(x0 + kHolgura + 10 * nivel, y, ancho - 2 * kHolgura, m.linea, texto,
                    Qt::AlignLeft | Qt::AlignVCenter);
            break;
        }
        case Tipo::Pie: {
            const int nivel = datos.GrupoN(linea.indice).nivel;
            // Group footers are italic and use the same indentation by level as the headers.
            l.Letra(m.letra, false, true);
            l.Texto(x0 + kHolgura + 10 * nivel, y, ancho - 2 * kHolgura, m.linea, texto,
                    Qt::AlignLeft | Qt::AlignVCenter);
            break;
        }
        case Tipo::Total:
            // A total gets a thin rule half a point below the top of its line, then bold text.
            l.Raya(x0, y + 0.5, x0 + ancho, y + 0.5);
            l.Letra(m.letra, true);
            l.Texto(x0 + kHolgura, y, ancho - 2 * kHolgura, m.linea, texto,
                    Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case Tipo::SinDatos:
            // The no-data message is centred across the whole width, in italics, one point larger
            // than the body letter.
            l.Letra(m.letra + 1, false, true);
            l.Texto(x0, y, ancho, m.linea, texto, Qt::AlignHCenter | Qt::AlignVCenter);
            break;
        case Tipo::Titulo:
            l.Letra(m.letra + 2, true);
            l.Texto(x0, y, ancho, m.linea, texto, Qt::AlignLeft | Qt::AlignVCenter);
            break;
        // Data rows never reach the switch, because they `continue` above; this case only keeps
        // the switch covering every type.
        case Tipo::Renglon:
            break;
        }
        y += m.linea;
    }

    // Foot.
    l.Raya(x0, m.yPie - 2, x0 + ancho, m.yPie - 2);
    l.Tinta();
    l.Letra(7.5);
    // n counts from 0, so the third page of 10 reads "Página 3 de 10".
    l.Texto(x0, m.yPie, ancho, 10,
            Q("Página " + std::to_string(n + 1) + " de " + std::to_string(r.Paginas())),
            Qt::AlignHCenter | Qt::AlignVCenter);
}

namespace {

// The size is always given short side first, and the orientation comes from the definition:
// measures of 842 by 595 become a 595 by 842 sheet turned Landscape. The margins are zero, so
// Pagina's origin is the paper's corner.
QPageLayout Hoja(const ReporteEjecutado& r) {
    const MedidasPagina& m = r.Medidas();
    const double corto = std::min(m.ancho, m.alto);
    const double largo = std::max(m.ancho, m.alto);
    return QPageLayout(QPageSize(QSizeF(corto, largo), QPageSize::Point),
                       r.Definicion().horizontal ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

void DibujoReporte::Pdf(const ReporteEjecutado& r, const std::string& ruta) {
    const QString archivo = QString::fromStdString(ruta);
    {
        // Opening the file here first turns a path that cannot be written into an ErrorReporte
        // that carries the system's reason. The scope closes the file before QPdfWriter opens it.
        QFile prueba(archivo);
        if (!prueba.open(QIODevice::WriteOnly)) {
            throw ErrorReporte("No se pudo escribir el archivo \"" + ruta +
                               "\": " + prueba.errorString().toStdString());
        }
    }
    QPdfWriter pdf(archivo);
    pdf.setTitle(QString::fromStdString(r.Definicion().titulo));
    pdf.setCreator(QStringLiteral("Rizeveriroredo"));
    // At 300 dpi, Lienzo's factor is 300/72 on every page.
    pdf.setResolution(300);
    pdf.setPageLayout(Hoja(r));
    QPainter pintor;
    if (!pintor.begin(&pdf)) {
        throw ErrorReporte("No se pudo escribir el archivo \"" + ruta + "\".");
    }
    for (int n = 0; n < r.Paginas(); ++n) {
        if (n > 0) {
            // A new page is started only between pages, because the writer already begins with
            // one.
            pdf.newPage();
        }
        Pagina(pintor, r, n);
    }
    if (!pintor.end()) {
        throw ErrorReporte("No se pudo terminar de escribir el archivo \"" + ruta + "\".");
    }
}

bool DibujoReporte::Imprime(const ReporteEjecutado& r, QPrinter& impresora) {
    impresora.setDocName(QString::fromStdString(r.Definicion().titulo));
    // A full page puts the painter's origin at the paper's corner rather than at the printable
    // area's, as Pagina expects.
    impresora.setFullPage(true);
    impresora.setPageLayout(Hoja(r));
    int desde = 1;
    int hasta = r.Paginas();
    // A range counts only when one was chosen with a start page, and it is clamped to the report.
    // With 10 pages, 8 to 15 prints pages 8 to 10, and 5 to 3 prints only page 5. A start past the
    // last page prints nothing.
    if (impresora.printRange() == QPrinter::PageRange && impresora.fromPage() > 0) {
        desde = std::max(1, impresora.fromPage());
        hasta = std::min(r.Paginas(), std::max(desde, impresora.toPage()));
    }
    QPainter pintor;
    if (!pintor.begin(&impresora)) {
        return false;
    }
    for (int n = desde; n <= hasta; ++n) {
        if (n > desde) {
            impresora.newPage();
        }
        // The loop counts from 1, like the printer's range; Pagina counts pages from 0.
        Pagina(pintor, r, n - 1);
    }
    // The result depends on ending the painter, which finishes the print job.
    return pintor.end();
}
