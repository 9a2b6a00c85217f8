#pragma once

#include "ui/Evento.h"
#include "ui/TFont.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TForm;
class Anclas;

// Base of every control and of the form. A control is made with its parent, the form or a
// container control (group box, panel, folder page), e.g. `txtUsuario = new TEdit(grp);`;
// the layout then sets its properties and ends with Create(). The parent owns it: controls
// are destroyed with their form. Properties follow one style: a getter and a setter with
// the property's name (`btn->lEnabled(false); if (btn->lEnabled()) ...`).
class TControl {
public:
    // Anchor bits: edges of the parent whose distance the control keeps on resizing.
    enum Ancla { kIzquierda = 1, kArriba = 2, kDerecha = 4, kAbajo = 8 };

    explicit TControl(TControl* oParent);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // Ends the layout of the control. Controls exist from construction; Create() applies
    // what must wait until every property is set.
    virtual void Create();
    // The same, naming the control after the member that holds it, so that tests (and
    // accessibility tools) find it by that name.
    void Create(const std::string& nombre);
    const std::string& cNombre() const { return nombre_; }

    // Native window handle (0 while the window has none).
    std::uintptr_t Handle() const;

    // Position and size relative to the parent's client area.
    virtual void SetBounds(int nLeft, int nTop, int nWidth, int nHeight);
    virtual int nLeft() const;
    virtual void nLeft(int valor);
    virtual int nTop() const;
    virtual void nTop(int valor);
    virtual int nWidth() const;
    virtual void nWidth(int valor);
    virtual int nHeight() const;
    virtual void nHeight(int valor);

    // Own font; lParentFont(true) goes back to the parent's.
    TFont oFont() const;
    void oFont(const TFont& fuente);
    bool lParentFont() const { return lParentFont_; }
    void lParentFont(bool valor);

    bool lEnabled() const;
    void lEnabled(bool valor);
    virtual bool lVisible() const;
    virtual void lVisible(bool valor);

    int nAnchors() const { return nAnchors_; }
    void nAnchors(int valor);

    // Text and background colours as Windows RGB numbers (red + 256 green + 65536 blue).
    virtual long nClrText() const;
    virtual void nClrText(long color);
    virtual long nClrPane() const;
    virtual void nClrPane(long color);

    void SetFocus();

    // Silences the control and its children for good. Whoever destroys a control calls it
    // first: Qt still emits signals while the widgets are torn down, and they must not reach
    // a control whose derived part is already gone.
    void Desarma();
    bool lDesarmado() const { return desarmado_; }

    TControl* oParent() const { return padre_; }
    // The form the control lives on (the form itself for a form).
    TForm* oForm();
    const std::vector<TControl*>& aControls() const { return hijos_; }

    // The form itself when this control is a form.
    virtual TForm* ComoForma() { return nullptr; }

    // The adapter's own access to the Qt side.
    QWidget* Widget() const { return widget_; }
    // Where the children's widgets are placed: the client area of a container.
    virtual QWidget* Cliente() const { return widget_; }

protected:
    // Constructor for a form, whose parent is the application rather than a control.
    TControl();
    // The parent's client area, Qt parent of the widget a control wraps.
    QWidget* ClientePadre() const;
    // Subclasses hand in the widget they wrap; the control owns it from then on.
    void Envuelve(QWidget* widget);

private:
    void Olvida(TControl* hijo);
    void FijaAnclas();

    TControl* padre_ = nullptr;
    std::vector<TControl*> hijos_;
    QWidget* widget_ = nullptr;
    std::unique_ptr<Anclas> anclas_;
    int nAnchors_ = kIzquierda | kArriba;
    bool lParentFont_ = true;
    bool visible_ = true;
    bool desarmado_ = false;
    std::string nombre_;
};
