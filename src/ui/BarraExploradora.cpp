/*
 * Draws a gradient-shaded bar with one caption strip per group added through AgregaGrupo. The
 * group panels added through AgregaCuerpo are placed by others; this widget only colours them and
 * watches them. Titles and bodies pair by index, so the i-th title goes with the i-th body. Each
 * caption sits just above its body's geometry, so the event filter repaints whenever a body moves,
 * resizes, shows or hides. A title with no body yet is stacked below the previous group.
 */
#include "ui/BarraExploradora.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kFondoArriba(123, 162, 231);
const QColor kFondoAbajo(99, 117, 214);
const QColor kTituloClaro(255, 255, 255);
const QColor kTituloOscuro(198, 211, 247);
const QColor kTextoTitulo(33, 93, 198);
const QColor kCuerpo(214, 223, 247);
constexpr int kMargen = 11;
constexpr int kSeparacion = 12;
constexpr int kAltoSinCuerpo = 60;

} // namespace

BarraExploradora::BarraExploradora(QWidget* padre) : QWidget(padre) {}

void BarraExploradora::AgregaGrupo(const QString& titulo) {
    titulos_.append(titulo);
    update();
}

void BarraExploradora::AgregaCuerpo(QWidget* cuerpo) {
    // Kept as QPointer, so a deleted body reads as null and its group falls back to the stacked
    // position.
    cuerpos_.emplace_back(cuerpo);
    cuerpo->setAutoFillBackground(true);
    QPalette paleta = cuerpo->palette();
    paleta.setColor(QPalette::Window, kCuerpo);
    cuerpo->setPalette(paleta);
    // Repaint the captions when a body is placed or resized.
    cuerpo->installEventFilter(this);
    update();
}

bool BarraExploradora::eventFilter(QObject*, QEvent* evento) {
    if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize ||
        evento->type() == QEvent::Show || evento->type() == QEvent::Hide) {
        update();
    }
    // Returning false lets every event still reach the body itself.
    return false;
}

QWidget* BarraExploradora::Cuerpo(int i) const {
    return i >= 0 && i < static_cast<int>(cuerpos_.size())
               ? cuerpos_[static_cast<std::size_t>(i)].data()
               : nullptr;
}

QRect BarraExploradora::RectTitulo(int i) const {
    if (QWidget* cuerpo = Cuerpo(i)) {
        QRect area = cuerpo->geometry();
        return QRect(area.left(), area.top() - kAltoTitulo, area.width(), kAltoTitulo);
    }
    // A group without a body goes below the previous one.
    int arriba = kSeparacion;
    // The position is found by recursing back to the nearest group that has a body. Example:
    // groups 0 and 1 have no body, so group 0 gets top 12 and bottom 36, and group 1 gets top 36 +
    // 1 + 60 + 12 = 109.
    if (i > 0) {
        QWidget* anterior = Cuerpo(i - 1);
        arriba = RectTitulo(i - 1).bottom() + 1 + (anterior ? anterior->height() : kAltoSinCuerpo) +
                 kSeparacion;
    }
    return QRect(kMargen, arriba, width() - 2 * kMargen, kAltoTitulo);
}

void BarraExploradora::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    QLinearGradient fondo(0, 0, 0, height());
    fondo.setColorAt(0, kFondoArriba);
    fondo.setColorAt(1, kFondoAbajo);
    pintor.fillRect(rect(), fondo);
    pintor.setRenderHint(QPainter::Antialiasing);
    QFont negrita = font();
    negrita.setBold(true);
    pintor.setFont(negrita);
    for (int i = 0; i < titulos_.size(); ++i) {
        QRect titulo = RectTitulo(i);
        QLinearGradient tira(titulo.topLeft(), titulo.topRight());
        tira.setColorAt(0, kTituloClaro);
        tira.setColorAt(1, kTituloOscuro);
        QPainterPath forma;
        // The shape runs 6 px below the strip and is then clipped to it, so only the top corners
        // come out rounded.
        forma.addRoundedRect(QRectF(titulo).adjusted(0, 0, 0, 6), 5, 5);
        pintor.setClipRect(titulo);
        pintor.fillPath(forma, tira);
        // The clip is dropped before the text, so it shapes only the strip's fill.
        pintor.setClipping(false);
        pintor.setPen(kTextoTitulo);
        pintor.drawText(titulo.adjusted(10, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        titulos_[i]);
    }
}
