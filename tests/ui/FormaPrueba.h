/*
 * A form for tests that runs, from its initialisation handler, the callback given to New. New
 * parks the callback in a function-local static, and CreateForm moves it into the instance before
 * it hooks OnInitialize. WMSize keeps the last size message parameters so tests can read them.
 */
#pragma once

#include "ui/TForm.h"

#include <functional>

// A form whose initialisation handler runs what the test hands to New.
class FormaPrueba : public TForm {
public:
    using TForm::TForm;

    static FormaPrueba* New(std::function<void(FormaPrueba*)> alIniciar = {}) {
        pendiente() = std::move(alIniciar);
        return TForm::New<FormaPrueba>(Application);
    }

    void CreateForm() override {
        TForm::CreateForm();
        // An outer size of 308 x 234 gives a 300 x 200 client area, which the sizing test expects.
        SetBounds(10, 10, 308, 234);
        alIniciar_ = std::move(pendiente());
        OnInitialize(this, &FormaPrueba::FormInitialize);
        Create();
    }

    void FormInitialize(TControl*) {
        if (alIniciar_) {
            alIniciar_(this);
        }
    }

    void WMSize(long nWParam, long nLParam) override {
        ultimoWParam = nWParam;
        ultimoLParam = nLParam;
    }

    // These stay -1 until a size message arrives.
    long ultimoWParam = -1;
    long ultimoLParam = -1;

private:
    static std::function<void(FormaPrueba*)>& pendiente() {
        static std::function<void(FormaPrueba*)> funcion;
        return funcion;
    }

    std::function<void(FormaPrueba*)> alIniciar_;
};
