#pragma once

#include "ui/ManejadorErrores.h"

#include <functional>
#include <utility>

// An event of a control or form. A handler is bound either to a method of the form,
//     btnEntrar->OnClick(this, &TLogin::btnEntrarClick);
// or to any callable,
//     btnEntrar->OnClick = [this](TControl* oSender) { ... };
// Firing goes through the run-time error handler, so an exception a handler lets out is
// logged and offered to the user instead of unwinding through the windowing system.
template <class... Args> class Evento {
public:
    using Funcion = std::function<void(Args...)>;

    Evento& operator=(Funcion funcion) {
        funcion_ = std::move(funcion);
        return *this;
    }

    template <class Objeto, class Clase>
    void operator()(Objeto* objeto, void (Clase::*metodo)(Args...)) {
        Clase* destino = objeto;
        funcion_ = [destino, metodo](Args... args) { (destino->*metodo)(args...); };
    }

    explicit operator bool() const { return static_cast<bool>(funcion_); }

    // Calls the handler, if any. A copy is called so that a handler may rebind the event.
    void Dispara(Args... args) const {
        if (!funcion_) {
            return;
        }
        Funcion funcion = funcion_;
        ManejadorErrores::Ejecuta([&] { funcion(args...); });
    }

private:
    Funcion funcion_;
};
