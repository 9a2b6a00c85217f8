#pragma once

#include <QPointer>
#include <QWidget>

class QMenuBar;
class TForm;

// The top-level window of a form: an optional menu bar above the client area in which
// the form's controls live. It reports resizing and closing to its form.
class VentanaForma final : public QWidget {
    Q_OBJECT
public:
    explicit VentanaForma(TForm* forma);

    QWidget* Cliente() const { return cliente_; }
    QMenuBar* Menu() const;
    // The menu bar, made on first use; the window grows so the client area keeps its size.
    QMenuBar* CreaMenu();
    int AltoMenu() const { return altoMenu_; }
    // Makes room for the menu bar as it is now; the client area keeps its size.
    void AjustaMenu();

    // Sets the window size from the client area size.
    void TamanoCliente(int ancho, int alto);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // Enter presses the window's default button and Escape its cancel button, wherever the
    // focus is (a text box passes both keys on).
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Acomoda();

    TForm* forma_;
    QWidget* cliente_;
    // The form's TMenu owns the bar and may go first.
    QPointer<QMenuBar> menu_;
    int altoMenu_ = 0;
};
