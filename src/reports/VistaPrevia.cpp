/*
 * Builds the report preview that fills a viewer window. VistaPrevia is a thin handle: it keeps a
 * guarded pointer to a Panel parented to the window's client area and forwards each call to it,
 * answering 0 once the panel has been destroyed. A Panel made from an executed report shows a tool
 * bar for printing, PDF, page moves and zoom above a scrolling Area. That area holds one Hoja,
 * which draws the current page into a cached image. A Panel made without a report shows only the
 * message. Every page or zoom change goes through Actualiza, which sizes the Hoja and brings the
 * tool bar up to date.
 */
#include "reports/VistaPrevia.h"

#include "reports/dibujo/DibujoReporte.h"
#include "reports/motor/ErrorReporte.h"
#include "reports/motor/ReporteEjecutado.h"
#include "ui/DialogosSistema.h"
#include "ui/DialogosSistemaQt.h"
#include "ui/Mensajes.h"
#include "ui/TForm.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace {

// These bounds limit every zoom. kPasos holds the steps that Acerca, Aleja and the zoom list use,
// and both searches rely on its rising order.
constexpr int kZoomMinimo = 10;
constexpr int kZoomMaximo = 400;
constexpr int kPasos[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
// Room around the page inside the scrolling area, in pixels.
constexpr int kBorde = 12;

// One page at one zoom, drawn once into an image and then only copied to the screen.
class Hoja final : public QWidget {
public:
    // Keeps a reference to the report, which the Panel keeps alive through its shared_ptr.
    // WA_OpaquePaintEvent tells Qt that the widget paints every pixel itself, so no background is
    // cleared first.
    explicit Hoja(const ReporteEjecutado& r) : r_(r) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void Muestra(int pagina, double pixelesPorPunto) {
        // The same page at the same scale keeps the drawn image, so an Actualiza that changes
        // nothing costs no redraw.
        if (pagina == pagina_ && pixelesPorPunto == escala_) {
            return;
        }
        pagina_ = pagina;
        escala_ = pixelesPorPunto;
        // The image is dropped and redrawn at the next paint. Example: a 612 x 792-point page at
        // scale 1.0 becomes a 612 x 792-pixel widget, and max(1, ...) keeps the widget at least 1
        // x 1.
        imagen_ = QImage();
        const MedidasPagina& m = r_.Medidas();
        setFixedSize(std::max(1, static_cast<int>(std::lround(m.ancho * escala_))),
                     std::max(1, static_cast<int>(std::lround(m.alto * escala_))));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Drawing happens only after Muestra has dropped the image, so scrolling only copies the
        // image to the screen.
        if (imagen_.isNull()) {
            Dibuja();
        }
        QPainter p(this);
        p.drawImage(QPointF(0, 0), imagen_);
        p.setPen(Qt::darkGray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void Dibuja() {
        const double dpr = devicePixelRatioF();
        imagen_ = QImage(static_cast<int>(width() * dpr), static_cast<int>(height() * dpr),
                         QImage::Format_RGB32);
        imagen_.fill(Qt::white);
        // Example: scale 1.0 and dpr 1 give 72 / 0.0254 ≈ 2835 dots per metre, that is 72 dpi, so
        // font point sizes are drawn at the page's scale.
        const int puntosPorMetro = static_cast<int>(std::lround(72.0 * escala_ * dpr / 0.0254));
        imagen_.setDotsPerMeterX(puntosPorMetro);
        imagen_.setDotsPerMeterY(puntosPorMetro);
        {
            QPainter p(&imagen_);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            DibujoReporte::Pagina(p, r_, pagina_);
        }
        // The ratio is set after painting, so drawImage at (0, 0) shows the image at the widget's
        // logical size while keeping full resolution on high-density screens.
        imagen_.setDevicePixelRatio(dpr);
    }

    const ReporteEjecutado& r_;
    int pagina_ = -1;
    double escala_ = 0;
    QImage imagen_;
};

// The scrolling area, which tells when its visible part changes size (after the layout has
// placed it, unlike the panel's own resize).
class Area final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    std::function<void()> redimensionada;

protected:
    void resizeEvent(QResizeEvent* e) override {
        // The base class handles the resize first, so the callback runs after the viewport has
        // taken its new size.
        QScrollArea::resizeEvent(e);
        if (redimensionada) {
            redimensionada();
        }
    }
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class VistaPrevia::Panel final : public QWidget {
public:
    // With a report, the panel builds the tool bar and the scroll area, and the first Actualiza
    // computes the starting zoom, which fits the width.
    Panel(TForm* ventana, std::shared_ptr<const ReporteEjecutado> r, const std::string& mensaje)
        : QWidget(ventana->Cliente()), ventana_(ventana), r_(std::move(r)) {
        auto* capas = new QVBoxLayout(this);
        capas->setContentsMargins(0, 0, 0, 0);
        capas->setSpacing(0);
        // Returning here leaves area_, hoja_ and the tool bar null, which is why every action
        // checks r_ first.
        if (!r_) {
            aviso_ = new QLabel(this);
            aviso_->setObjectName(QStringLiteral("aviso"));
            aviso_->setTextFormat(Qt::PlainText);
            aviso_->setWordWrap(true);
            aviso_->setAlignment(Qt::AlignCenter);
            aviso_->setMargin(24);
            aviso_->setText(QStringLiteral("No se pudo generar el reporte.\n\n") + Q(mensaje));
            aviso_->setAutoFillBackground(true);
            capas->addWidget(aviso_);
            return;
        }
        CreaBarra(capas);
        area_ = new Area(this);
        area_->setBackgroundRole(QPalette::Dark);
        area_->setAlignment(Qt::AlignCenter);
        hoja_ = new Hoja(*r_);
        area_->setWidget(hoja_);
        capas->addWidget(area_, 1);
        // Only the fit-to-width and whole-page zooms depend on the visible size; a fixed
        // percentage stays when the window is resized.
        area_->redimensionada = [this] {
            if (modo_ != Modo::Fijo) {
                Actualiza();
            }
        };
        Actualiza();
    }

    int Paginas() const { return r_ ? r_->Paginas() : 0; }
    // pagina_ is counted from 0 and Pagina from 1; without a report both Paginas and Pagina give
    // 0.
    int Pagina() const { return r_ ? pagina_ + 1 : 0; }
    int Zoom() const { return porcentaje_; }

    void IrA(int pagina) {
        if (!r_) {
            return;
        }
        // Out-of-range requests land on the first or last page: IrA(0) shows page 1, and IrA(99)
        // on a 5-page report shows page 5.
        pagina_ = std::clamp(pagina, 1, Paginas()) - 1;
        Actualiza();
    }

    enum class Modo { Ancho, Pagina, Fijo };

    void Zoom(Modo modo, int porcentaje = 100) {
        modo_ = modo;
        // For Ancho and Pagina, Actualiza overwrites this percentage with the one the visible size
        // gives.
        porcentaje_ = std::clamp(porcentaje, kZoomMinimo, kZoomMaximo);
        Actualiza();
    }

    // Picks the first step above the current zoom: from 110 it goes to 125, and at 400 it does
    // nothing. Stepping always leaves the fit modes.
    void Acerca() {
        for (const int paso : kPasos) {
            if (paso > porcentaje_) {
                Zoom(Modo::Fijo, paso);
                return;
            }
        }
    }

    // Mirrors Acerca from the largest step down: from 110 it goes to 100, and at 25 or below it
    // does nothing.
    void Aleja() {
        for (auto it = std::rbegin(kPasos); it != std::rend(kPasos); ++it) {
            if (*it < porcentaje_) {
                Zoom(Modo::Fijo, *it);
                return;
            }
        }
    }

    void Imprime() {
        // When ConfiguraImpresora returns false, nothing is printed and no message is shown.
        if (!r_ || !DialogosSistema::Actual().ConfiguraImpresora(ventana_)) {
            return;
        }
        if (!DibujoReporte::Imprime(*r_, DialogosSistemaQt::Impresora())) {
            MsgStop("No se pudo imprimir el reporte: la impresora elegida no está disponible.");
        }
    }

    void ExportaPdf() {
        if (!r_) {
            return;
        }
        // The suggested name is the report file's stem plus .pdf, so rptBitacoraFecha.rpt gives
        // rptBitacoraFecha.pdf.
        const std::string inicial =
            std::filesystem::path(r_->Definicion().archivo).stem().string() + ".pdf";
        std::string ruta = DialogosSistema::Actual().GuardaArchivo(
            ventana_, "Exportar a PDF", "Documentos PDF (*.pdf)", inicial);
        if (ruta.empty()) {
            return;
        }
        // Only a path with no extension gets .pdf added; a path with any other extension is
        // written as given.
        if (std::filesystem::path(ruta).extension().empty()) {
            ruta += ".pdf";
        }
        try {
            DibujoReporte::Pdf(*r_, ruta);
        } catch (const ErrorReporte& e) {
            MsgStop(e.what());
        }
    }

    QLabel* aviso_ = nullptr;

protected:
    // The page keys move through the pages wherever the focus is: the page-number box and the
    // zoom list would otherwise keep them for themselves.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Filtering the override out keeps the spin box and the combo box from claiming the key,
        // so Qt runs it as the window shortcut. Only the exact modifier sets match, so
        // Shift+PageUp, for example, stays with the widget.
        if (evento->type() == QEvent::ShortcutOverride) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            const bool ctrl = tecla->modifiers() == Qt::ControlModifier;
            const bool sin = tecla->modifiers() == Qt::NoModifier;
            if ((sin && (tecla->key() == Qt::Key_PageUp || tecla->key() == Qt::Key_PageDown)) ||
                (ctrl && (tecla->key() == Qt::Key_Home || tecla->key() == Qt::Key_End))) {
                return true; // not taken by the box: the window's shortcut runs
            }
        }
        return QWidget::eventFilter(objeto, evento);
    }

private:
    QAction* Accion(QToolBar* barra, const QString& texto, const QString& ayuda,
                    QStyle::StandardPixmap icono, const QKeySequence& tecla,
                    std::function<void()> hace) {
        // SP_CustomBase stands for "no icon", and those actions show text only.
        QAction* a = icono == QStyle::SP_CustomBase
                         ? barra->addAction(texto)
                         : barra->addAction(style()->standardIcon(icono), texto);
        a->setToolTip(ayuda);
        if (!tecla.isEmpty()) {
            a->setShortcut(tecla);
            // WindowShortcut makes the key work anywhere in the viewer's window.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        // With this as context, the lambda is no longer called once the panel is destroyed.
        QObject::connect(a, &QAction::triggered, this, std::move(hace));
        return a;
    }

    void CreaBarra(QVBoxLayout* capas) {
        auto* barra = new QToolBar(this);
        barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        barra->setIconSize(QSize(16, 16));
        Accion(barra, QStringLiteral("Imprimir"), QStringLiteral("Imprimir el reporte"),
               QStyle::SP_CustomBase, QKeySequence::Print, [this] { Imprime(); });
        Accion(barra, QStringLiteral("PDF"),
               QStringLiteral("Guardar el reporte como documento PDF"), QStyle::SP_DialogSaveButton,
               QKeySequence::Save, [this] { ExportaPdf(); });
        barra->addSeparator();
        primera_ =
            Accion(barra, QString(), QStringLiteral("Primera página"), QStyle::SP_MediaSkipBackward,
                   QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { IrA(1); });
        // pagina_ is counted from 0, so IrA(pagina_) asks for the previous page and IrA(pagina_ +
        // 2) for the next one. Example: on page 3 (pagina_ 2) they ask for pages 2 and 4.
        anterior_ = Accion(barra, QString(), QStringLiteral("Página anterior"),
                           QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_PageUp),
                           [this] { IrA(pagina_); });
        numero_ = new QSpinBox(barra);
        // The lower bound of 1 keeps the range valid for a report with no pages.
        numero_->setRange(1, std::max(1, Paginas()));
        numero_->setToolTip(QStringLiteral("Página mostrada"));
        barra->addWidget(numero_);
        QObject::connect(numero_, &QSpinBox::valueChanged, this, [this](int n) {
            // This check skips a value that already matches the page shown, such as one set while
            // signals were not blocked.
            if (n != pagina_ + 1) {
                IrA(n);
            }
        });
        // The page count is fixed for the panel's life, so this label is written only once.
        de_ = new QLabel(QStringLiteral(" de %1 ").arg(Paginas()), barra);
        barra->addWidget(de_);
        siguiente_ = Accion(barra, QString(), QStringLiteral("Página siguiente"),
                            QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_PageDown),
                            [this] { IrA(pagina_ + 2); });
        ultima_ =
            Accion(barra, QString(), QStringLiteral("Última página"), QStyle::SP_MediaSkipForward,
                   QKeySequence(Qt::CTRL | Qt::Key_End), [this] { IrA(Paginas()); });
        barra->addSeparator();
        Accion(barra, QStringLiteral("−"), QStringLiteral("Alejar"), QStyle::SP_CustomBase,
               QKeySequence::ZoomOut, [this] { Aleja(); });
        zoom_ = new QComboBox(barra);
        zoom_->setToolTip(QStringLiteral("Tamaño de la página"));
        zoom_->addItem(QStringLiteral("Ajustar al ancho"));
        zoom_->addItem(QStringLiteral("Página completa"));
        for (const int paso : kPasos) {
            zoom_->addItem(QStringLiteral("%1%").arg(paso), paso);
        }
        barra->addWidget(zoom_);
        numero_->installEventFilter(this);
        zoom_->installEventFilter(this);
        // activated fires only on a choice the user makes, not on setCurrentIndex, so the updates
        // made in Actualiza do not come back here. Items 0 and 1 are the fit modes, and the other
        // items carry their percentage as data.
        QObject::connect(zoom_, &QComboBox::activated, this, [this](int i) {
            if (i == 0) {
                Zoom(Modo::Ancho);
            } else if (i == 1) {
                Zoom(Modo::Pagina);
            } else {
                Zoom(Modo::Fijo, zoom_->itemData(i).toInt());
            }
        });
        Accion(barra, QStringLiteral("+"), QStringLiteral("Acercar"), QStyle::SP_CustomBase,
               QKeySequence::ZoomIn, [this] { Acerca(); });
        capas->addWidget(barra);
    }

    // Shows the current page at the current zoom and brings the tool bar up to date.
    void Actualiza() {
        const MedidasPagina& m = r_->Medidas();
        const double dpi = std::max(1, hoja_->logicalDpiX());
        const QSize vista = area_->viewport()->size();
        // Example: a viewport 840 px wide at 96 dpi with a 612-point page gives (840 − 24) × 72 /
        // 96 / 612 × 100 = 100.
        const double ancho = (vista.width() - 2 * kBorde) * 72.0 / dpi / m.ancho * 100;
        const double alto = (vista.height() - 2 * kBorde) * 72.0 / dpi / m.alto * 100;
        if (modo_ == Modo::Ancho) {
            porcentaje_ = static_cast<int>(ancho);
        } else if (modo_ == Modo::Pagina) {
            // A whole page takes the smaller of the two fits, so both the width and the height are
            // visible.
            porcentaje_ = static_cast<int>(std::min(ancho, alto));
        }
        // The fit modes are clamped too, so a tiny window still shows the page at 10%.
        porcentaje_ = std::clamp(porcentaje_, kZoomMinimo, kZoomMaximo);
        // The scale is in pixels per point: 100% at 96 dpi gives 1.333.
        hoja_->Muestra(pagina_, porcentaje_ / 100.0 * dpi / 72.0);

        // Blocking the signals keeps setValue from calling IrA again.
        const QSignalBlocker quieto(numero_);
        numero_->setValue(pagina_ + 1);
        primera_->setEnabled(pagina_ > 0);
        anterior_->setEnabled(pagina_ > 0);
        siguiente_->setEnabled(pagina_ + 1 < Paginas());
        ultima_->setEnabled(pagina_ + 1 < Paginas());
        const QSignalBlocker quieto2(zoom_);
        if (modo_ == Modo::Ancho) {
            zoom_->setCurrentIndex(0);
        } else if (modo_ == Modo::Pagina) {
            zoom_->setCurrentIndex(1);
        } else {
            // findData only matches the fixed steps, because the two fit items carry no data.
            const int i = zoom_->findData(porcentaje_);
            if (i >= 0) {
                zoom_->setCurrentIndex(i);
            } else {
                zoom_->setEditText(QStringLiteral("%1%").arg(porcentaje_));
            }
        }
    }

    TForm* ventana_;
    std::shared_ptr<const ReporteEjecutado> r_;
    Area* area_ = nullptr;
    Hoja* hoja_ = nullptr;
    QSpinBox* numero_ = nullptr;
    QLabel* de_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QAction* primera_ = nullptr;
    QAction* anterior_ = nullptr;
    QAction* siguiente_ = nullptr;
    QAction* ultima_ = nullptr;
    int pagina_ = 0;
    Modo modo_ = Modo::Ancho;
    int porcentaje_ = 100;
};

struct VistaPrevia::Datos {
    // The QPointer becomes null when the window destroys the panel, and every forwarding method
    // checks it.
    QPointer<Panel> panel;
    std::string mensaje;
};

VistaPrevia::VistaPrevia(TForm* ventana, std::shared_ptr<const ReporteEjecutado> reporte)
    : d_(std::make_unique<Datos>()) {
    // The panel belongs to the window's client area through Qt parenting, not to this object.
    d_->panel = new Panel(ventana, std::move(reporte), {});
    d_->panel->show();
}

VistaPrevia::VistaPrevia(TForm* ventana, const std::string& mensaje)
    : d_(std::make_unique<Datos>()) {
    d_->mensaje = mensaje;
    // The message is also kept here, so Mensaje still answers after the panel is gone.
    d_->panel = new Panel(ventana, nullptr, mensaje);
    d_->panel->show();
}

// The panel belongs to the viewer's window, which destroys it.
VistaPrevia::~VistaPrevia() = default;

void VistaPrevia::Mueve(int nLeft, int nTop, int nWidth, int nHeight) {
    if (Panel* p = d_->panel.data()) {
        // Negative sizes are raised to 0 before they reach setGeometry.
        p->setGeometry(nLeft, nTop, std::max(0, nWidth), std::max(0, nHeight));
    }
}

int VistaPrevia::nLeft() const {
    Panel* p = d_->panel.data();
    return p ? p->x() : 0;
}
int VistaPrevia::nTop() const {
    Panel* p = d_->panel.data();
    return p ? p->y() : 0;
}
int VistaPrevia::nWidth() const {
    Panel* p = d_->panel.data();
    return p ? p->width() : 0;
}
int VistaPrevia::nHeight() const {
    Panel* p = d_->panel.data();
    return p ? p->height() : 0;
}

int VistaPrevia::Paginas() const {
    Panel* p = d_->panel.data();
    return p ? p->Paginas() : 0;
}
int VistaPrevia::Pagina() const {
    Panel* p = d_->panel.data();
    return p ? p->Pagina() : 0;
}
void VistaPrevia::IrA(int pagina) {
    if (Panel* p = d_->panel.data()) {
        p->IrA(pagina);
    }
}
void VistaPrevia::Primera() {
    IrA(1);
}
void VistaPrevia::Anterior() {
    // Pagina is counted from 1, so this asks for the page before; on page 1 the clamp in
    // Panel::IrA keeps the view there.
    IrA(Pagina() - 1);
}
void VistaPrevia::Siguiente() {
    IrA(Pagina() + 1);
}
void VistaPrevia::Ultima() {
    IrA(Paginas());
}

int VistaPrevia::Zoom() const {
    Panel* p = d_->panel.data();
    return p ? p->Zoom() : 0;
}
void VistaPrevia::Zoom(int porcentaje) {
    if (Panel* p = d_->panel.data()) {
        // A percentage always means fixed mode, which leaves the fit modes; the Panel clamps it to
        // 10–400.
        p->Zoom(Panel::Modo::Fijo, porcentaje);
    }
}
void VistaPrevia::AjustaAlAncho() {
    if (Panel* p = d_->panel.data()) {
        p->Zoom(Panel::Modo::Ancho);
    }
}
void VistaPrevia::PaginaCompleta() {
    if (Panel* p = d_->panel.data()) {
        p->Zoom(Panel::Modo::Pagina);
    }
}
void VistaPrevia::Acerca() {
    if (Panel* p = d_->panel.data()) {
        p->Acerca();
    }
}
void VistaPrevia::Aleja() {
    if (Panel* p = d_->panel.data()) {
        p->Aleja();
    }
}

const std::string& VistaPrevia::Mensaje() const {
    return d_->mensaje;
}

void VistaPrevia::Imprime() {
    if (Panel* p = d_->panel.data()) {
        p->Imprime();
    }
}
void VistaPrevia::ExportaPdf() {
    if (Panel* p = d_->panel.data()) {
        p->ExportaPdf();
    }
}

QWidget* VistaPrevia::Widget() const {
    // Null once the panel has been destroyed.
    return d_->panel;
}
