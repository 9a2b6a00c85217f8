#include "ui/TForm.h"

#include "ui/Aceleradores.h"
#include "ui/Colocacion.h"
#include "ui/OrdenTeclado.h"
#include "ui/Recursos.h"
#include "ui/TApplication.h"
#include "ui/VentanaForma.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// The layouts give outer window sizes measured on Windows, where the frame and the title
// bar take this much; the client area is what is left.
constexpr int kMarcoAncho = 8;
constexpr int kMarcoAlto = 34;
// Client area of a form whose layout sets no size.
constexpr int kAnchoInicial = 632;
constexpr int kAltoInicial = 446;

int Limite(int valor, int marco, int sinLimite) {
    return valor > 0 ? std::max(valor - marco, 0) : sinLimite;
}

// The part of the window's screen that windows may take (without the task bar).
QRect AreaLibre(const QWidget* ventana) {
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    return pantalla ? pantalla->availableGeometry() : QRect(0, 0, kAnchoInicial, kAltoInicial);
}

} // namespace

TForm::TForm(TApplication* oParent)
    : aplicacion_(oParent ? oParent : &TApplication::Instancia()),
      ventana_(new VentanaForma(this)) {
    Envuelve(ventana_);
    ventana_->TamanoCliente(kAnchoInicial, kAltoInicial);
    aplicacion_->Agrega(this);
}

TForm::~TForm() {
    if (bucleModal_) {
        bucleModal_->quit();
    }
    aplicacion_->Quita(this);
}

void TForm::Inicia() {
    ManejadorErrores::Ejecuta([this] { CreateForm(); });
    OnInitialize.Dispara(this);
}

void TForm::CreateForm() {}

void TForm::Create() {
    creada_ = true;
    AplicaBanderas();
    AplicaIcono();
}

QWidget* TForm::Cliente() const {
    return ventana_->Cliente();
}

void TForm::Show(std::optional<int> nShowMode, std::optional<bool> lCentered) {
    if (cerrada_) {
        return;
    }
    if (!creada_) {
        Create();
    }
    // Controls may have been added since the last time: the order is made again.
    Aceleradores::Asigna(ventana_, OrdenTeclado::Aplica(ventana_));
    if (lCentered.value_or(lCentered_)) {
        Centra();
    }
    switch (nShowMode.value_or(nShowMode_)) {
    case kMaximizada:
        ventana_->showMaximized();
        break;
    case kMinimizada:
    case 2: // minimised without activation, on Windows
        ventana_->showMinimized();
        break;
    default:
        ventana_->showNormal();
        break;
    }
    ventana_->raise();
    ventana_->activateWindow();
}

void TForm::ShowModal() {
    if (cerrada_) {
        return;
    }
    HazModalDe(VentanaDuena());
    QEventLoop bucle;
    bucleModal_ = &bucle;
    Show();
    if (bucleModal_) {
        bucle.exec(QEventLoop::DialogExec);
    }
    // The form may be gone by now: nothing of it is touched here.
}

QWidget* TForm::VentanaDuena() const {
    QWidget* activa = QApplication::activeWindow();
    if (activa && activa != ventana_) {
        return activa;
    }
    // No window has the focus (a test, or the program started without a window manager):
    // the last visible form opened before this one.
    const auto& formas = aplicacion_->aForms();
    for (auto it = formas.rbegin(); it != formas.rend(); ++it) {
        if (*it != this && (*it)->lVisible()) {
            return (*it)->ventana_;
        }
    }
    return nullptr;
}

void TForm::HazModalDe(QWidget* duena) {
    if (!duena) {
        ventana_->setWindowModality(Qt::ApplicationModal);
        return;
    }
    // Modal to the window that opened it only: windows it opens itself (a report viewer)
    // and the other top-level windows stay usable. The window handle is made now so that
    // the owner can be set on it without making the owner's widget its parent, which
    // would hand the form's window over to the owner's lifetime.
    ventana_->winId();
    ventana_->windowHandle()->setTransientParent(duena->windowHandle());
    ventana_->setWindowModality(Qt::WindowModal);
}

void TForm::ColocaJuntoA(const TForm& vecina, int anchoPreferido, int anchoMinimo,
                         int altoPreferido) {
    const Colocacion donde =
        Colocacion::JuntoA(AreaLibre(vecina.ventana_), vecina.ventana_->frameGeometry(),
                           anchoPreferido, anchoMinimo, altoPreferido);
    vecina.ventana_->move(donde.vecinaArriba);
    SetBounds(donde.ventana.x(), donde.ventana.y(), donde.ventana.width(), donde.ventana.height());
}

void TForm::Close() {
    if (cerrada_) {
        return;
    }
    cerrada_ = true;
    ventana_->hide();
    if (bucleModal_) {
        bucleModal_->quit();
        bucleModal_ = nullptr;
    }
    aplicacion_->DestruyeLuego(this);
}

void TForm::CierrePedido() {
    if (lSysMenu_ && lCloseBox_) {
        Close();
    }
}

void TForm::WMSize(long, long) {}

void TForm::ClienteRedimensionado(int ancho, int alto) {
    long empaquetado = (static_cast<long>(alto & 0xFFFF) << 16) | (ancho & 0xFFFF);
    ManejadorErrores::Ejecuta([&] { WMSize(0, empaquetado); });
}

void TForm::SetBounds(int nLeft, int nTop, int nWidth, int nHeight) {
    ventana_->move(nLeft, nTop);
    ventana_->TamanoCliente(std::max(nWidth - kMarcoAncho, 0),
                            std::max(nHeight - kMarcoAlto, 0) - ventana_->AltoMenu());
}

int TForm::nLeft() const {
    return ventana_->x();
}
int TForm::nTop() const {
    return ventana_->y();
}
void TForm::nLeft(int valor) {
    ventana_->move(valor, ventana_->y());
}
void TForm::nTop(int valor) {
    ventana_->move(ventana_->x(), valor);
}
int TForm::nWidth() const {
    return ventana_->width() + kMarcoAncho;
}
int TForm::nHeight() const {
    return ventana_->height() + kMarcoAlto;
}
void TForm::nWidth(int valor) {
    SetBounds(nLeft(), nTop(), valor, nHeight());
}
void TForm::nHeight(int valor) {
    SetBounds(nLeft(), nTop(), nWidth(), valor);
}

int TForm::nClientWidth() const {
    return Cliente()->width();
}
int TForm::nClientHeight() const {
    return Cliente()->height();
}
void TForm::nClientWidth(int valor) {
    ventana_->TamanoCliente(valor, nClientHeight());
}
void TForm::nClientHeight(int valor) {
    ventana_->TamanoCliente(nClientWidth(), valor);
}

void TForm::nMinWidth(int valor) {
    nMinWidth_ = valor;
    AplicaLimites();
}
void TForm::nMinHeight(int valor) {
    nMinHeight_ = valor;
    AplicaLimites();
}
void TForm::nMaxWidth(int valor) {
    nMaxWidth_ = valor;
    AplicaLimites();
}
void TForm::nMaxHeight(int valor) {
    nMaxHeight_ = valor;
    AplicaLimites();
}

void TForm::AplicaLimites() {
    ventana_->setMinimumSize(Limite(nMinWidth_, kMarcoAncho, 0),
                             Limite(nMinHeight_, kMarcoAlto, 0));
    ventana_->setMaximumSize(Limite(nMaxWidth_, kMarcoAncho, QWIDGETSIZE_MAX),
                             Limite(nMaxHeight_, kMarcoAlto, QWIDGETSIZE_MAX));
}

std::string TForm::cText() const {
    return ventana_->windowTitle().toStdString();
}

void TForm::cText(const std::string& texto) {
    ventana_->setWindowTitle(QString::fromStdString(texto));
}

bool TForm::lVisible() const {
    return ventana_->isVisible();
}

void TForm::lVisible(bool valor) {
    if (valor) {
        Show();
    } else {
        ventana_->hide();
    }
}

void TForm::lSysMenu(bool valor) {
    lSysMenu_ = valor;
    AplicaBanderas();
}
void TForm::lMaximizeBox(bool valor) {
    lMaximizeBox_ = valor;
    AplicaBanderas();
}
void TForm::lMinimizeBox(bool valor) {
    lMinimizeBox_ = valor;
    AplicaBanderas();
}
void TForm::lCloseBox(bool valor) {
    lCloseBox_ = valor;
    AplicaBanderas();
}

void TForm::AplicaBanderas() {
    // As on Windows, the boxes of the title bar come with the system menu.
    Qt::WindowFlags banderas = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (lSysMenu_) {
        banderas |= Qt::WindowSystemMenuHint;
        banderas.setFlag(Qt::WindowCloseButtonHint, lCloseBox_);
        banderas.setFlag(Qt::WindowMinimizeButtonHint, lMinimizeBox_);
        banderas.setFlag(Qt::WindowMaximizeButtonHint, lMaximizeBox_);
    }
    bool visible = ventana_->isVisible();
    ventana_->setWindowFlags(banderas);
    if (visible) {
        ventana_->show();
    }
}

void TForm::oIcon(const std::string& nombre) {
    oIcon_ = nombre;
    AplicaIcono();
}

void TForm::lParentIcon(bool valor) {
    lParentIcon_ = valor;
    AplicaIcono();
}

void TForm::AplicaIcono() {
    ventana_->setWindowIcon(!lParentIcon_ && !oIcon_.empty() ? Recursos::Icono(oIcon_) : QIcon());
}

void TForm::Centra() {
    const QRect area = AreaLibre(ventana_);
    QSize tamano = ventana_->frameGeometry().size();
    ventana_->move(area.x() + (area.width() - tamano.width()) / 2,
                   area.y() + (area.height() - tamano.height()) / 2);
}
