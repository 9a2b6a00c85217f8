#pragma once

#include "base/Valor.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

// The rows an array grid shows (its aArrayData): all of them, or while the filter bar is in
// use only those that pass, in order. Each element is the grid's own row object, the same one
// whether reached filtered or not, so a change made through it stays in the grid's data; call
// the grid's Refresh() afterwards to show it. Indexes run from 0 here (as for any C++
// container); the grid's row numbers (nArrayAt, GoTo) run from 1.
//
// It is a window onto the grid, not a copy: it follows the grid's filter and data, and is
// valid while the grid lives.
class ArrayBrwFilas {
public:
    ArrayBrwFilas(std::vector<Fila>& filas, const std::vector<std::uint32_t>& vista)
        : filas_(&filas), vista_(&vista) {}

    std::size_t size() const { return vista_->size(); }
    bool empty() const { return vista_->empty(); }

    Fila& operator[](std::size_t i) const { return (*filas_)[(*vista_)[i]]; }
    Fila& at(std::size_t i) const {
        if (i >= size()) {
            throw std::out_of_range("ArrayBrwFilas: fila fuera de rango");
        }
        return (*this)[i];
    }
    Fila& front() const { return (*this)[0]; }
    Fila& back() const { return (*this)[size() - 1]; }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Fila;
        using difference_type = std::ptrdiff_t;
        using pointer = Fila*;
        using reference = Fila&;

        iterator() = default;
        iterator(std::vector<Fila>* filas, const std::uint32_t* pos) : filas_(filas), pos_(pos) {}
        Fila& operator*() const { return (*filas_)[*pos_]; }
        Fila* operator->() const { return &**this; }
        iterator& operator++() {
            ++pos_;
            return *this;
        }
        iterator operator++(int) {
            iterator antes = *this;
            ++pos_;
            return antes;
        }
        bool operator==(const iterator& otro) const { return pos_ == otro.pos_; }

    private:
        std::vector<Fila>* filas_ = nullptr;
        const std::uint32_t* pos_ = nullptr;
    };

    iterator begin() const { return {filas_, vista_->data()}; }
    iterator end() const { return {filas_, vista_->data() + vista_->size()}; }

    // A copy of the rows, e.g. to hand them to another grid.
    std::vector<Fila> Copia() const { return {begin(), end()}; }

private:
    std::vector<Fila>* filas_;
    const std::vector<std::uint32_t>* vista_;
};
