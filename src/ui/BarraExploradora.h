#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

// The widget of a TExplorerBar: a shaded bar on which each group is a caption strip above
// a light body; the bodies are the group panels, placed by the layout.
class BarraExploradora final : public QWidget {
    Q_OBJECT
public:
    explicit BarraExploradora(QWidget* padre);

    void AgregaGrupo(const QString& titulo);
    void AgregaCuerpo(QWidget* cuerpo);

    static constexpr int kAltoTitulo = 25;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* Cuerpo(int i) const;
    // Where the caption strip of group `i` goes.
    QRect RectTitulo(int i) const;

    QStringList titulos_;
    std::vector<QPointer<QWidget>> cuerpos_;
};
