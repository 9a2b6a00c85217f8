#pragma once

#include "ui/TApplication.h"
#include "ui/TControl.h"

#include <optional>
#include <string>

class QEventLoop;
class TApplication;
class VentanaForma;

// Base of every screen. A screen derives from TForm, overrides CreateForm() with its layout
// (calling TForm::CreateForm() first) and binds OnInitialize to its FormInitialize handler.
// It is made with New, which runs the layout and then the initialisation handler before
// the form is visible:
//     TLogin* oLogin = TForm::New<TLogin>(Application);
//     oLogin->Show();
// A form closed by Close() (or its close box) is hidden at once and destroyed once control
// returns to the event loop; afterwards Show() does nothing. Forms belong to the application.
class TForm : public TControl {
public:
    // Show modes.
    enum { kNormal = 1, kMaximizada = 3, kMinimizada = 6 };

    explicit TForm(TApplication* oParent = nullptr);
    ~TForm() override;

    template <class Forma> static Forma* New(TApplication* oParent) {
        auto* forma = new Forma(oParent);
        forma->Inicia();
        return forma;
    }

    // The layout. The base sets the form's defaults; screens call it first.
    virtual void CreateForm();
    // Creates the window (applies the window style); Show() does it when not yet done.
    using TControl::Create;
    void Create() override;

    // Visible without waiting; the mode and centring default to nShowMode and lCentered.
    virtual void Show(std::optional<int> nShowMode = {}, std::optional<bool> lCentered = {});
    // Shows the form modal to the window that opened it (the active one) and returns when it
    // is closed; windows it opens in turn stay usable. The form may be destroyed already
    // when this returns.
    void ShowModal();
    // Places the window beside `vecina`, on the side with more room, anchoPreferido wide at
    // most and altoPreferido high (outer sizes, cut to the screen). When neither side has
    // anchoMinimo, `vecina` is moved to the screen's left edge to make room.
    void ColocaJuntoA(const TForm& vecina, int anchoPreferido, int anchoMinimo, int altoPreferido);
    // Closes and (deferred) destroys the form.
    virtual void Close();
    virtual void Free() { Close(); }
    bool lClosed() const { return cerrada_; }

    // Called with the new client size whenever it changes, packed as Windows packs the size
    // message (low 16 bits the width, high 16 bits the height). The controls' anchors are
    // kept regardless.
    virtual void WMSize(long nWParam, long nLParam);

    Evento<TControl*> OnInitialize;

    // Outer bounds of the window, frame included as the layouts measure it.
    void SetBounds(int nLeft, int nTop, int nWidth, int nHeight) override;
    int nLeft() const override;
    void nLeft(int valor) override;
    int nTop() const override;
    void nTop(int valor) override;
    int nWidth() const override;
    void nWidth(int valor) override;
    int nHeight() const override;
    void nHeight(int valor) override;

    int nClientWidth() const;
    void nClientWidth(int valor);
    int nClientHeight() const;
    void nClientHeight(int valor);
    int nMinWidth() const { return nMinWidth_; }
    void nMinWidth(int valor);
    int nMinHeight() const { return nMinHeight_; }
    void nMinHeight(int valor);
    int nMaxWidth() const { return nMaxWidth_; }
    void nMaxWidth(int valor);
    int nMaxHeight() const { return nMaxHeight_; }
    void nMaxHeight(int valor);

    std::string cText() const;
    void cText(const std::string& texto);

    // The form's text colour is kept but not passed on: its controls keep their own.
    long nClrText() const override { return nClrText_; }
    void nClrText(long color) override { nClrText_ = color; }

    bool lVisible() const override;
    void lVisible(bool valor) override;

    bool lCentered() const { return lCentered_; }
    void lCentered(bool valor) { lCentered_ = valor; }
    int nShowMode() const { return nShowMode_; }
    void nShowMode(int valor) { nShowMode_ = valor; }

    bool lSysMenu() const { return lSysMenu_; }
    void lSysMenu(bool valor);
    bool lMaximizeBox() const { return lMaximizeBox_; }
    void lMaximizeBox(bool valor);
    bool lMinimizeBox() const { return lMinimizeBox_; }
    void lMinimizeBox(bool valor);
    bool lCloseBox() const { return lCloseBox_; }
    void lCloseBox(bool valor);

    const std::string& oIcon() const { return oIcon_; }
    void oIcon(const std::string& nombre);
    bool lParentIcon() const { return lParentIcon_; }
    void lParentIcon(bool valor);

    TApplication* oParentApp() const { return aplicacion_; }
    TForm* ComoForma() override { return this; }
    QWidget* Cliente() const override;
    VentanaForma* Ventana() const { return ventana_; }

    // Called by the window.
    void ClienteRedimensionado(int ancho, int alto);
    void CierrePedido();

protected:
    void Inicia();

private:
    void AplicaBanderas();
    void AplicaLimites();
    void AplicaIcono();
    void Centra();
    QWidget* VentanaDuena() const;
    void HazModalDe(QWidget* duena);

    TApplication* aplicacion_;
    VentanaForma* ventana_;
    QEventLoop* bucleModal_ = nullptr;
    bool creada_ = false;
    bool cerrada_ = false;
    bool lCentered_ = false;
    int nShowMode_ = kNormal;
    bool lSysMenu_ = true;
    bool lMaximizeBox_ = true;
    bool lMinimizeBox_ = true;
    bool lCloseBox_ = true;
    bool lParentIcon_ = true;
    std::string oIcon_;
    long nClrText_ = 0;
    int nMinWidth_ = 0;
    int nMinHeight_ = 0;
    int nMaxWidth_ = 0;
    int nMaxHeight_ = 0;
};
