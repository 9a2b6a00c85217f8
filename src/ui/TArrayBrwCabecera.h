#pragma once

#include <QHeaderView>
#include <functional>
#include <vector>

class QLineEdit;

// Header of an array grid. Across the top it shows the column titles at the grid's header
// height and, with the filter bar on, one entry box under each title, kept over its column as
// columns are sized and scrolled. Down the left it is the record selector, marking the
// current row.
class TArrayBrwCabecera final : public QHeaderView {
    Q_OBJECT
public:
    TArrayBrwCabecera(Qt::Orientation orientacion, QWidget* padre);

    // Height of the title part; 0 takes the style's.
    void AlturaTitulos(int altura);
    void FiltroVisible(bool visible);
    bool FiltroVisible() const { return filtro_; }
    // Box of column `columna` (from 0), or null.
    QLineEdit* Caja(int columna) const;
    // Called when the user changes the text of a box: column (from 0) and new text.
    std::function<void(int, const QString&)> AlEditar;
    // Called when the header's font changes with the grid's.
    std::function<void()> AlCambiarFuente;

    // Where the record selector draws its mark: 0 left, 2 right, 6 centre.
    void AlineacionMarca(int nAlignment);

    QSize sizeHint() const override;
    // Puts the boxes over their columns again.
    void ColocaCajas();

protected:
    void paintSection(QPainter* pintor, const QRect& rect, int seccion) const override;
    void updateGeometries() override;
    void changeEvent(QEvent* evento) override;

private:
    void AjustaCajas();
    void AjustaMargenes();
    int AltoCaja() const;

    int alturaTitulos_ = 0;
    bool filtro_ = false;
    int alineacionMarca_ = 0;
    std::vector<QLineEdit*> cajas_;
};
