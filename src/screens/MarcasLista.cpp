/*
 * Keeps each row's mark in slot 0 of a TArrayBrowse row and its key in slot 1, so every method
 * reads and writes rows through Clave, Concedida and PonMarca. Carga and Muestra replace the whole
 * array, while the other writers change marks in place and then refresh. Methods built on
 * aArrayCompleto see the rows the filter bar hides as well, while those built on aArrayData see
 * only the rows shown.
 */
#include "screens/MarcasLista.h"

#include "base/Cadena.h"

void MarcasLista::Carga(const std::vector<Fila>& datos) {
    std::vector<Fila> filas;
    filas.reserve(datos.size());
    for (const Fila& d : datos) {
        Fila f;
        f.reserve(d.size() + 1);
        // The mark goes in front, so catalogue field i lands at i+1: a row {"F01  ", "Alta"}
        // becomes {kNegado, "F01", "Alta"}.
        f.emplace_back(std::string(kNegado));
        for (std::size_t i = 0; i < d.size(); ++i) {
            f.push_back(i == 0 ? Valor(Cadena::Recorta(d[i].Texto())) : d[i]);
        }
        filas.push_back(std::move(f));
    }
    lista_->SetArray(std::move(filas));
}

void MarcasLista::Muestra(const std::vector<Fila>& datos,
                          const std::unordered_set<std::string>& concedidas) {
    std::vector<Fila> filas;
    filas.reserve(datos.size());
    for (const Fila& d : datos) {
        // Only the lookup is trimmed; the row keeps its key as read.
        const bool marca = concedidas.count(Cadena::Recorta(d[0].Texto())) > 0;
        Fila f{Valor(std::string(marca ? kConcedido : kNegado))};
        f.insert(f.end(), d.begin(), d.end());
        filas.push_back(std::move(f));
    }
    lista_->SetArray(std::move(filas));
    lista_->Refresh(true);
}

void MarcasLista::Marca(const std::vector<std::string>& claves) {
    // An empty list returns before any refresh.
    if (claves.empty()) {
        return;
    }
    const std::unordered_set<std::string> conjunto(claves.begin(), claves.end());
    for (Fila& fila : lista_->aArrayCompleto()) {
        if (conjunto.count(Clave(fila)) > 0) {
            PonMarca(fila, true);
        }
    }
    lista_->Refresh();
}

void MarcasLista::Limpia() {
    for (Fila& fila : lista_->aArrayCompleto()) {
        PonMarca(fila, false);
    }
    lista_->Refresh();
}

void MarcasLista::Cambia() {
    if (lista_->nArrayAt() == 0) {
        return;
    }
    // Anything other than kConcedido reads as not granted, so such a row is set to kConcedido.
    const bool marcado = lista_->GetValue(1).Texto() == kConcedido;
    lista_->SetValue(1, Valor(std::string(marcado ? kNegado : kConcedido)));
}

void MarcasLista::Todas(bool lMarca) {
    for (Fila& fila : lista_->aArrayData()) {
        PonMarca(fila, lMarca);
    }
    lista_->Refresh(true);
    lista_->GoTop();
}

std::vector<std::string> MarcasLista::Marcadas() const {
    std::vector<std::string> claves;
    for (const Fila& fila : lista_->aArrayCompleto()) {
        if (Concedida(fila)) {
            claves.push_back(Clave(fila));
        }
    }
    return claves;
}

std::vector<std::string> MarcasLista::Mostradas() const {
    std::vector<std::string> claves;
    for (const Fila& fila : lista_->aArrayData()) {
        claves.push_back(fila.size() < 2 ? std::string() : fila[1].Texto());
    }
    return claves;
}

bool MarcasLista::Alguna() const {
    for (const Fila& fila : lista_->aArrayCompleto()) {
        if (Concedida(fila)) {
            return true;
        }
    }
    return false;
}

Fila* MarcasLista::Actual() const {
    const int actual = lista_->nArrayAt();
    const auto mostradas = lista_->aArrayData();
    // nArrayAt counts from 1 among the rows shown: 3 with five rows shown gives index 2. A value
    // of 0, or one past the end, gives nullptr.
    if (actual < 1 || static_cast<std::size_t>(actual) > mostradas.size()) {
        return nullptr;
    }
    return &mostradas[static_cast<std::size_t>(actual - 1)];
}

void MarcasLista::SigueA(const MarcasLista& detalle) {
    Fila* actual = Actual();
    if (actual == nullptr) {
        return;
    }
    // detalle.Alguna reads all of its rows, hidden ones included; both lists are then redrawn.
    PonMarca(*actual, detalle.Alguna());
    lista_->Refresh();
    detalle.lista_->Refresh();
}

bool MarcasLista::Concedida(const Fila& fila) {
    // An empty row counts as not granted.
    return !fila.empty() && fila[0].Texto() == kConcedido;
}

std::string MarcasLista::Clave(const Fila& fila) {
    return fila.size() < 2 ? std::string() : Cadena::Recorta(fila[1].Texto());
}

void MarcasLista::PonMarca(Fila& fila, bool lMarca) {
    // The row must hold at least one value, since slot 0 is overwritten with no size check.
    fila[0] = Valor(std::string(lMarca ? kConcedido : kNegado));
}
