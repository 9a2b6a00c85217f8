#pragma once

#include "base/Valor.h"
#include "ui/TArrayBrowse.h"

#include <string>
#include <unordered_set>
#include <vector>

// The access marks of a grant list: each row leads with its mark (granted or not) followed
// by its key and the rest of the catalogue row. A cheap view over the list, made where it is
// used. Reading the marks covers every row, also those the filter bar hides; "Marcar Todas"
// and the current row follow what the list shows.
class MarcasLista {
public:
    // The mark of a row: granted, not granted.
    static constexpr const char* kConcedido = " ";
    static constexpr const char* kNegado = "";

    explicit MarcasLista(TArrayBrowse* lista) : lista_(lista) {}

    // Shows catalogue rows, none marked, each key trimmed.
    void Carga(const std::vector<Fila>& datos);
    // Shows catalogue rows as read, marked when their key, trimmed, is one of `concedidas`.
    void Muestra(const std::vector<Fila>& datos, const std::unordered_set<std::string>& concedidas);
    // Marks the rows whose key is one of `claves` (trimmed texts).
    void Marca(const std::vector<std::string>& claves);
    void Limpia();
    // Toggles the mark of the current row.
    void Cambia();
    // Sets the mark of every row shown, then back to the top.
    void Todas(bool lMarca);
    // The keys of the marked rows, in list order.
    std::vector<std::string> Marcadas() const;
    // The keys of the rows shown, as the rows hold them.
    std::vector<std::string> Mostradas() const;
    bool Alguna() const;
    // The current row among those shown, nullptr when there is none.
    Fila* Actual() const;
    // The current row is granted while any row of `detalle` is (a function and its options).
    void SigueA(const MarcasLista& detalle);

    static bool Concedida(const Fila& fila);
    static std::string Clave(const Fila& fila);
    static void PonMarca(Fila& fila, bool lMarca);

private:
    TArrayBrowse* lista_;
};
