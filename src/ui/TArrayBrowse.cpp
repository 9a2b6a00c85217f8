/*
 * Shows an in-memory array of rows in a QTableView through a ModeloFilas model, with one custom
 * header for the column titles and filter boxes and another for the record selector, and keeps
 * these Qt parts in step with the grid's properties and columns. Every row lives in filas_, while
 * visibles_ holds the positions in filas_ of the rows shown; Refiltra rebuilds it inside a model
 * reset, and rows are reached by visible position through aArrayData. Moves made from code set
 * silencio_, so the currentChanged handler fires no OnChange for them; moves by the user reach
 * MovidoPorUsuario. Each column setter ends in ColumnaCambiada, which applies that column's width,
 * visibility and sort arrow again and recomputes the row height.
 */
#include "ui/TArrayBrowse.h"

#include "ui/ManejadorErrores.h"
#include "ui/ModeloFilas.h"
#include "ui/TArrayBrwCabecera.h"
#include "ui/TArrayBrwDelegado.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <numeric>

// The grid starts with a default record selector, and contexto_ exists before any connection below
// uses it as context.
TArrayBrowse::TArrayBrowse(TControl* oParent)
    : TControl(oParent), recSel_(new TBrwRecSel(this, TBrwRecSel::PorDefecto{})),
      contexto_(std::make_unique<QObject>()) {
    vista_ = new QTableView(ClientePadre());
    Envuelve(vista_);
    modelo_ = new ModeloFilas(this, vista_);
    cabecera_ = new TArrayBrwCabecera(Qt::Horizontal, vista_);
    selector_ = new TArrayBrwCabecera(Qt::Vertical, vista_);
    delegado_ = new TArrayBrwDelegado(vista_);
    vista_->setHorizontalHeader(cabecera_);
    vista_->setVerticalHeader(selector_);
    vista_->setItemDelegate(delegado_);
    // The model is set after the headers and the delegate and before the connections, because
    // selectionModel() only exists once setModel has created it, and the currentChanged connection
    // below needs it.
    vista_->setModel(modelo_);

    vista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista_->setSelectionMode(QAbstractItemView::SingleSelection);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista_->setCornerButtonEnabled(false);
    vista_->setWordWrap(false);
    vista_->setTabKeyNavigation(false);
    cabecera_->setSectionsClickable(false);
    cabecera_->setHighlightSections(false);
    cabecera_->setStretchLastSection(false);
    cabecera_->setMinimumSectionSize(0);
    selector_->setSectionResizeMode(QHeaderView::Fixed);
    selector_->setSectionsClickable(true);
    selector_->setHighlightSections(false);
    selector_->setMinimumSectionSize(1);
    // The delegate starts with the grid's default marquee style, kMarcoFila.
    delegado_->nMarqueeStyle(nMarqueeStyle_);

    cabecera_->AlEditar = [this](int columna, const QString& texto) {
        FiltroEditado(columna, texto);
    };
    // Rows take the height of the grid's font, also when it is set after Create().
    cabecera_->AlCambiarFuente = [this] { AjustaAltoFilas(); };
    QObject* ctx = contexto_.get();
    QObject::connect(vista_->selectionModel(), &QItemSelectionModel::currentChanged, ctx,
                     [this](const QModelIndex& actual, const QModelIndex& antes) {
                         // The selector draws its mark only beside the current row, so it is
                         // repainted on every move.
                         selector_->viewport()->update();
                         if (!silencio_) {
                             MovidoPorUsuario(actual.row(), antes.row());
                         }
                     });
    QObject::connect(vista_, &QAbstractItemView::clicked, ctx, [this] { OnClick.Dispara(this); });
    QObject::connect(
        vista_, &QAbstractItemView::doubleClicked, ctx, [this](const QModelIndex& indice) {
            // A double-click outside the known columns fires nothing.
            if (indice.column() < 0 || indice.column() >= static_cast<int>(aCols_.size())) {
                return;
            }
            // The cursor is taken in viewport coordinates; the key flags passed to the event are
            // always 0.
            const QPoint p = vista_->viewport()->mapFromGlobal(QCursor::pos());
            aCols_[static_cast<std::size_t>(indice.column())]->OnDataDblClick.Dispara(this, 0,
                                                                                      p.x(), p.y());
        });
    // Widths the user drags become the columns' own, so re-applying them never undoes a drag.
    QObject::connect(cabecera_, &QHeaderView::sectionResized, ctx, [this](int s, int, int nuevo) {
        // Hiding a section reports a new size of 0, which is skipped so a hidden column keeps its
        // width for when it is shown again.
        if (s >= 0 && s < static_cast<int>(aCols_.size()) && nuevo > 0) {
            // The field is written directly rather than through nWidth(), whose Avisa would resize
            // the section again while the user is still dragging it.
            columnas_[static_cast<std::size_t>(s)]->nWidth_ = nuevo;
        }
    });
    QObject::connect(vista_->horizontalScrollBar(), &QScrollBar::valueChanged, ctx,
                     [this] { cabecera_->ColocaCajas(); });
    // The default selector and row height take effect before Create, so the grid is usable as it
    // stands.
    AplicaSelector();
    AjustaAltoFilas();
}

TArrayBrowse::~TArrayBrowse() {
    contexto_.reset();
    if (Widget()) {
        // The view may already be gone with its window; then its model and headers went too.
        cabecera_->AlEditar = nullptr;
        cabecera_->AlCambiarFuente = nullptr;
        modelo_->Suelta();
    }
}

// Everything set before Create is applied again in one pass before the control itself is created.
void TArrayBrowse::Create() {
    for (std::size_t i = 0; i < aCols_.size(); ++i) {
        AplicaColumna(i);
    }
    AplicaOrden();
    AplicaSelector();
    AjustaAltoFilas();
    TControl::Create();
}

// --- columns -------------------------------------------------------------------------------

void TArrayBrowse::AgregaColumna(TArrayBrwColumn* columna) {
    // The current row (from 0, and 0 when there is none) and column are remembered because the
    // reset forgets the current cell; a grid on row 3 is put back on row index 2.
    const int fila = std::max(nArrayAt(), 1) - 1;
    columnaActual_ = std::max(nColSel() - 1, 0);
    silencio_ = true;
    // The column is added inside the reset, so the model's column count changes while it is being
    // reset.
    modelo_->Reinicia([&] {
        columnas_.emplace_back(columna);
        aCols_.push_back(columna);
    });
    silencio_ = false;
    // The filter bar then gets a box for the new column when it is shown.
    cabecera_->FiltroVisible(lFilterBar_);
    // The reset rebuilds the header's sections, so the width, visibility and resize mode of every
    // column are applied again, not only those of the new one.
    for (std::size_t i = 0; i < aCols_.size(); ++i) {
        AplicaColumna(i);
    }
    PonActual(fila);
}

int TArrayBrowse::PosicionDe(const TArrayBrwColumn* columna) const {
    const auto it = std::find(aCols_.begin(), aCols_.end(), columna);
    // Positions count from 1; 0 means the column is not in the grid.
    return it == aCols_.end() ? 0 : static_cast<int>(it - aCols_.begin()) + 1;
}

void TArrayBrowse::ColumnaCambiada(TArrayBrwColumn* columna) {
    const int pos = PosicionDe(columna);
    if (pos == 0) {
        return; // still being made
    }
    AplicaColumna(static_cast<std::size_t>(pos - 1));
    AplicaOrden();
    AjustaAltoFilas();
    modelo_->RedibujaCabecera();
    vista_->viewport()->update();
}

void TArrayBrowse::AplicaColumna(std::size_t i) {
    const TArrayBrwColumn* col = aCols_[i];
    const int s = static_cast<int>(i);
    cabecera_->setSectionHidden(s, !col->lVisible());
    // Hidden columns are not resized; their width is applied when they are shown, and an equal
    // width is not set again.
    if (col->lVisible() && cabecera_->sectionSize(s) != col->nWidth()) {
        cabecera_->resizeSection(s, col->nWidth());
    }
    cabecera_->setSectionResizeMode(s, lAllowColSizing_ ? QHeaderView::Interactive
                                                        : QHeaderView::Fixed);
    cabecera_->ColocaCajas();
}

void TArrayBrowse::AplicaOrden() {
    // Only the first column with a nonzero nSort gets the arrow; the header shows one sort
    // indicator at a time.
    const auto it = std::find_if(aCols_.begin(), aCols_.end(),
                                 [](const TArrayBrwColumn* c) { return c->nSort() != 0; });
    cabecera_->setSortIndicatorShown(it != aCols_.end());
    if (it != aCols_.end()) {
        // Qt's styles point the arrow of a descending order up; the program's users expect
        // the Windows arrow, pointing down for descending, so the order given is the other.
        cabecera_->setSortIndicator(static_cast<int>(it - aCols_.begin()),
                                    (*it)->nSort() < 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
}

void TArrayBrowse::PonSelector(TBrwRecSel* selector) {
    // The grid takes ownership of the new selector and deletes the previous one.
    recSel_.reset(selector);
    AplicaSelector();
}

void TArrayBrowse::SelectorCambiado() {
    AplicaSelector();
}

void TArrayBrowse::AplicaSelector() {
    // A negative selector width is taken as 0.
    selector_->setFixedWidth(std::max(recSel_->nWidth(), 0));
    selector_->AlineacionMarca(recSel_->nAlignment());
    if (recSel_->oFont()) {
        selector_->setFont(recSel_->oFont()->Qt());
    }
}

void TArrayBrowse::AjustaAltoFilas() {
    // A row is as tall as the tallest of the grid's font, any column font and the images, plus 4
    // pixels: a 16-pixel font with 20-pixel images gives 24.
    int alto = QFontMetrics(vista_->font()).height();
    for (const TArrayBrwColumn* col : aCols_) {
        if (col->oFont()) {
            alto = std::max(alto, QFontMetrics(col->oFont()->Qt()).height());
        }
    }
    if (oImageList_.nCount() > 0) {
        alto = std::max(alto, oImageList_.nHeight());
    }
    selector_->setDefaultSectionSize(alto + 4);
}

// --- properties ----------------------------------------------------------------------------

void TArrayBrowse::nMarqueeStyle(int valor) {
    nMarqueeStyle_ = valor;
    delegado_->nMarqueeStyle(valor);
    vista_->viewport()->update();
}

void TArrayBrowse::nHeaderHeight(int valor) {
    nHeaderHeight_ = valor;
    cabecera_->AlturaTitulos(valor);
}

void TArrayBrowse::lFilterBar(bool valor) {
    lFilterBar_ = valor;
    cabecera_->FiltroVisible(valor);
    // Turning the bar off also drops its filter, so no row stays hidden behind boxes that can no
    // longer be seen.
    if (!valor && filtro_.Activo()) {
        filtro_.Limpia();
        Refiltra();
    }
}

void TArrayBrowse::lAllowColSizing(bool valor) {
    lAllowColSizing_ = valor;
    for (std::size_t i = 0; i < aCols_.size(); ++i) {
        AplicaColumna(i);
    }
}

void TArrayBrowse::lVScroll(bool valor) {
    lVScroll_ = valor;
    // Only the vertical bar is affected.
    vista_->setVerticalScrollBarPolicy(valor ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TArrayBrowse::oImageList(const TImageList& lista) {
    oImageList_ = lista;
    AjustaAltoFilas();
    vista_->viewport()->update();
}

QPixmap TArrayBrowse::ImagenDe(TArrayBrwColumn* columna, int fila) const {
    const auto& funcion = columna->OnGetData();
    // `fila` is a position among the rows shown. A column without an image callback, or a position
    // outside those rows, draws no image.
    if (!funcion || fila < 0 || fila >= static_cast<int>(visibles_.size())) {
        return {};
    }
    const Fila& f = aArrayData()[static_cast<std::size_t>(fila)];
    // nPos counts from 1, so column 2 reads element 1; a row too short to have it passes an empty
    // text.
    const auto e = static_cast<std::size_t>(columna->nPos() - 1);
    const std::string texto = e < f.size() ? f[e].Texto() : std::string();
    int imagen = 0;
    // The callback runs under the error handler; if it fails, imagen stays 0, which names no
    // image.
    ManejadorErrores::Ejecuta([&] { imagen = funcion(columna, texto, 0); });
    return oImageList_.Imagen(imagen);
}

// --- data ----------------------------------------------------------------------------------

ArrayBrwFilas TArrayBrowse::aArrayData() const {
    // A window onto the grid's own rows: writable through it by design.
    return {const_cast<std::vector<Fila>&>(filas_), visibles_};
}

void TArrayBrowse::SetArray(std::vector<Fila> aRows) {
    filas_ = std::move(aRows);
    filtro_.Invalida();
    Refiltra();
}

void TArrayBrowse::Refiltra() {
    columnaActual_ = std::max(nColSel() - 1, 0);
    silencio_ = true;
    modelo_->Reinicia([&] {
        if (filtro_.Activo()) {
            // While a filter is active, Filtra refills visibles_ with the positions of the rows
            // that pass.
            filtro_.Filtra(filas_, visibles_);
        } else {
            // Without a filter every row is shown in order: 3 rows give {0, 1, 2}.
            visibles_.resize(filas_.size());
            std::iota(visibles_.begin(), visibles_.end(), std::uint32_t{0});
        }
    });
    silencio_ = false;
    cabecera_->ColocaCajas();
    // The first row becomes current without firing anything, and the view goes back to the top.
    PonActual(0);
    vista_->scrollToTop();
}

void TArrayBrowse::FiltroEditado(int columna, const QString& texto) {
    // Negative columns and texts that PonTexto refuses leave the rows shown as they are.
    if (columna < 0 || !filtro_.PonTexto(static_cast<std::size_t>(columna), texto.toStdString())) {
        return;
    }
    // Pointers into filas_ stay put across Refiltra, so the same row before and after gives the
    // same pointer and fires no OnChange.
    const Fila* antes = FilaActual();
    Refiltra();
    const Fila* ahora = FilaActual();
    if (ahora && ahora != antes) {
        OnChange.Dispara(this, true);
    }
}

QLineEdit* TArrayBrowse::CajaFiltro(int nCol) const {
    return cabecera_->Caja(nCol - 1);
}

int TArrayBrowse::nArrayAt() const {
    const QModelIndex i = vista_->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int TArrayBrowse::nColSel() const {
    const QModelIndex i = vista_->currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

Fila* TArrayBrowse::FilaActual() const {
    const int n = nArrayAt();
    // The current row's visible position is turned into its row in filas_ through aArrayData.
    return n > 0 ? &aArrayData()[static_cast<std::size_t>(n - 1)] : nullptr;
}

int TArrayBrowse::ColumnaPorCabecera(const std::string& cHeader) const {
    // Both sides are folded the same way; with duplicate headers the first column wins.
    const std::string buscado = FiltroFilas::Pliega(cHeader);
    for (std::size_t i = 0; i < aCols_.size(); ++i) {
        if (FiltroFilas::Pliega(aCols_[i]->cHeader()) == buscado) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

Valor TArrayBrowse::GetValue() const {
    return GetValue(nColSel());
}

Valor TArrayBrowse::GetValue(int nCol) const {
    const Fila* fila = FilaActual();
    // Column numbers past the end of the current row give a null Valor.
    if (!fila || nCol < 1 || static_cast<std::size_t>(nCol) > fila->size()) {
        return {};
    }
    return (*fila)[static_cast<std::size_t>(nCol - 1)];
}

Valor TArrayBrowse::GetValue(const std::string& cHeader) const {
    const int n = ColumnaPorCabecera(cHeader);
    return n > 0 ? GetValue(n) : Valor();
}

void TArrayBrowse::SetValue(int nCol, const Valor& valor) {
    Fila* fila = FilaActual();
    if (!fila || nCol < 1) {
        return;
    }
    const auto e = static_cast<std::size_t>(nCol - 1);
    // Writing past the end grows the row: column 5 on a 3-element row makes it 5 long, and element
    // 4 is a default Valor.
    if (fila->size() <= e) {
        fila->resize(e + 1);
    }
    (*fila)[e] = valor;
    filtro_.Invalida();
    // Only the current row is redrawn.
    modelo_->RedibujaFila(nArrayAt() - 1);
}

void TArrayBrowse::SetValue(const std::string& cHeader, const Valor& valor) {
    const int n = ColumnaPorCabecera(cHeader);
    if (n > 0) {
        SetValue(n, valor);
    }
}

void TArrayBrowse::Refresh(bool lTop) {
    filtro_.Invalida();
    modelo_->Redibuja();
    if (lTop && !visibles_.empty()) {
        PonActual(0);
        vista_->scrollToTop();
    }
}

// --- moving --------------------------------------------------------------------------------

void TArrayBrowse::PonActual(int fila) {
    // A current cell needs both a row and a column, so with neither nothing becomes current.
    if (visibles_.empty() || aCols_.empty()) {
        return;
    }
    // Out-of-range rows are clamped: GoTo(0) lands on the first row, and GoTo(100) on 10 rows
    // lands on the tenth.
    fila = std::clamp(fila, 0, static_cast<int>(visibles_.size()) - 1);
    // The selected column stays across a reset of the model, which forgets the current cell.
    int columna = vista_->currentIndex().isValid()
                      ? vista_->currentIndex().column()
                      : std::min(columnaActual_, static_cast<int>(aCols_.size()) - 1);
    if (cabecera_->isSectionHidden(columna)) {
        // The first column shown, when the remembered one is hidden.
        for (int v = 0; v < cabecera_->count(); ++v) {
            const int logica = cabecera_->logicalIndex(v);
            if (!cabecera_->isSectionHidden(logica)) {
                columna = logica;
                break;
            }
        }
    }
    const QModelIndex indice = modelo_->index(fila, columna);
    silencio_ = true;
    // The whole row is selected, in keeping with the view's row selection.
    vista_->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    silencio_ = false;
    vista_->scrollTo(indice);
}

void TArrayBrowse::GoTop() {
    GoTo(1);
}

void TArrayBrowse::GoBottom() {
    // With no rows this passes 0, and GoTo returns without moving.
    GoTo(static_cast<int>(visibles_.size()));
}

void TArrayBrowse::GoTo(int nRow) {
    if (visibles_.empty()) {
        return;
    }
    PonActual(nRow - 1);
    // The flag is always true here, even when the row was already current.
    OnChange.Dispara(this, true);
}

void TArrayBrowse::MovidoPorUsuario(int filaNueva, int filaAntes) {
    // A row of -1 comes when there is no longer a current cell, and it is ignored.
    if (filaNueva < 0) {
        return;
    }
    // A move to another cell of the same row fires OnChange with false.
    OnChange.Dispara(this, filaNueva != filaAntes);
}
