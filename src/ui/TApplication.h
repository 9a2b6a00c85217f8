#pragma once

#include "ui/TPrinter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QEventLoop;
class TForm;
class DialogosQt;

// The application object, one per process, reached through `Application`:
//     Application->cTitle("Rizeveriroredo");
//     TForm::New<TLogin>(Application)->Show();
//     return Application->Run();
// It keeps the list of open forms. The first form created is the main form; when the main
// form is destroyed the first remaining visible form takes over, and when no visible form
// remains every other form is destroyed and Run() returns.
class TApplication {
public:
    // Made on first use; makes the QApplication too when none exists yet.
    static TApplication& Instancia();

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Default caption of the message dialogs.
    const std::string& cTitle() const { return cTitle_; }
    void cTitle(const std::string& titulo);

    // Native handle of the main form's window (0 without one).
    std::uintptr_t Handle() const;

    // Runs the event loop while a form is visible.
    int Run();

    TPrinter& Printer() { return printer_; }

    const std::vector<TForm*>& aForms() const { return formas_; }
    TForm* oMainForm() const { return principal_; }

    // Closes every form (each is destroyed once control returns to the event loop), which
    // ends Run(). The error window's "Salir" does this.
    void Termina();
    // Destroys every form at once and forgets the main form. For tests, between cases.
    void CierraTodo();

private:
    friend class TForm;

    TApplication();
    ~TApplication();

    void Agrega(TForm* forma);
    void Quita(TForm* forma);
    // Destroys the form once control returns to the event loop level that asked for it,
    // so that a form can close itself from its own handlers.
    void DestruyeLuego(TForm* forma);
    bool Contiene(const TForm* forma, unsigned long serie) const;
    bool HayVisibles() const;
    void Fin();

    std::string cTitle_;
    TPrinter printer_;
    std::vector<TForm*> formas_;
    std::vector<unsigned long> series_;
    unsigned long siguienteSerie_ = 1;
    TForm* principal_ = nullptr;
    QEventLoop* bucle_ = nullptr;
    bool terminando_ = false;
    std::unique_ptr<DialogosQt> dialogos_;
};

// `Application` behaves as a pointer to the application object.
struct AccesoAplicacion {
    TApplication* operator->() const { return &TApplication::Instancia(); }
    operator TApplication*() const { return &TApplication::Instancia(); }
};
inline constexpr AccesoAplicacion Application{};
