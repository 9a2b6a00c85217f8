#include "ui/TApplication.h"

#include "base/Avisos.h"
#include "ui/DialogosQt.h"
#include "ui/TForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

namespace {

// Arguments for a QApplication made here: the program reads no command line.
int argcPropio = 1;
char nombrePrograma[] = "Rizeveriroredo";
char* argvPropio[] = {nombrePrograma, nullptr};

// The layouts name Windows faces that Linux lacks; Liberation Sans has close metrics, so
// the fixed layouts do not clip their texts.
void SustituyeFuentes() {
    for (const char* cara : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"}) {
        QFont::insertSubstitution(QString::fromLatin1(cara), QStringLiteral("Liberation Sans"));
    }
}

} // namespace

TApplication& TApplication::Instancia() {
    // Never destroyed: forms and Qt objects must not be torn down by static destructors.
    static TApplication* instancia = new TApplication;
    return *instancia;
}

namespace {

// Qt's own dialogs (files, printer, buttons of message boxes) speak Spanish, like the rest.
void TraduceDialogos() {
    static QTranslator traduccion;
    if (traduccion.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&traduccion);
    }
}

} // namespace

TApplication::TApplication() {
    if (!QApplication::instance()) {
        new QApplication(argcPropio, argvPropio);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    SustituyeFuentes();
    TraduceDialogos();
    // The real dialogs, unless a responder (a test's) is in force already.
    dialogos_ = std::make_unique<DialogosQt>();
    Avisos* actual = Avisos::Instala(nullptr);
    Avisos::Instala(actual ? actual : dialogos_.get());
}

TApplication::~TApplication() = default;

void TApplication::cTitle(const std::string& titulo) {
    cTitle_ = titulo;
    QApplication::setApplicationName(QString::fromStdString(titulo));
}

std::uintptr_t TApplication::Handle() const {
    return principal_ ? principal_->Handle() : 0;
}

int TApplication::Run() {
    if (bucle_) {
        return 0;
    }
    if (!HayVisibles()) {
        Fin();
        return 0;
    }
    QEventLoop bucle;
    bucle_ = &bucle;
    bucle.exec();
    bucle_ = nullptr;
    return 0;
}

void TApplication::Termina() {
    std::vector<TForm*> formas = formas_;
    for (TForm* forma : formas) {
        forma->Close();
    }
}

void TApplication::CierraTodo() {
    terminando_ = true;
    while (!formas_.empty()) {
        formas_.back()->Desarma();
        delete formas_.back();
    }
    principal_ = nullptr;
    terminando_ = false;
}

void TApplication::Agrega(TForm* forma) {
    formas_.push_back(forma);
    series_.push_back(siguienteSerie_++);
    if (!principal_) {
        principal_ = forma;
    }
}

void TApplication::Quita(TForm* forma) {
    auto donde = std::find(formas_.begin(), formas_.end(), forma);
    if (donde == formas_.end()) {
        return;
    }
    series_.erase(series_.begin() + (donde - formas_.begin()));
    formas_.erase(donde);
    if (terminando_) {
        return;
    }
    if (forma == principal_) {
        auto visible = std::find_if(formas_.begin(), formas_.end(),
                                    [](const TForm* f) { return f->lVisible(); });
        principal_ = visible == formas_.end() ? nullptr : *visible;
    }
    if (!HayVisibles()) {
        Fin();
    }
}

void TApplication::Fin() {
    CierraTodo();
    if (bucle_) {
        bucle_->quit();
    }
}

bool TApplication::HayVisibles() const {
    return std::any_of(formas_.begin(), formas_.end(),
                       [](const TForm* forma) { return forma->lVisible(); });
}

bool TApplication::Contiene(const TForm* forma, unsigned long serie) const {
    for (std::size_t i = 0; i < formas_.size(); ++i) {
        if (formas_[i] == forma && series_[i] == serie) {
            return true;
        }
    }
    return false;
}

void TApplication::DestruyeLuego(TForm* forma) {
    auto donde = std::find(formas_.begin(), formas_.end(), forma);
    if (donde == formas_.end()) {
        return;
    }
    unsigned long serie = series_[static_cast<std::size_t>(donde - formas_.begin())];
    // Qt's deferred deletion waits until control is back in the event loop that asked for
    // it, so a modal dialog opened after Close() does not destroy the form under its handler.
    auto* entierro = new QObject;
    QObject::connect(entierro, &QObject::destroyed, [this, forma, serie] {
        if (Contiene(forma, serie)) {
            forma->Desarma();
            delete forma;
        }
    });
    entierro->deleteLater();
}
