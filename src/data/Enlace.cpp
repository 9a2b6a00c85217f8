/*
 * Implements the engine-independent parts of Enlace and the round-trip counters that every link
 * shares. Single statements and batches are counted through Viaja, which also applies the optional
 * delay, and then go to the engine's EjecutaTexto or EnviaLote. ConsultaLectura wraps
 * ConsultaConHora in a transaction that is rolled back whether the query returns or throws.
 */
#include "data/Enlace.h"

#include "data/ErrorBD.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {
std::atomic<long> viajes{0};
std::atomic<long> sentencias{0};
// Held as a plain microsecond count; zero or less means no wait.
std::atomic<long long> retrasoUs{0};
} // namespace

long Enlace::Viajes() {
    return viajes.load();
}

void Enlace::RetrasoPorViaje(std::chrono::microseconds retraso) {
    retrasoUs = retraso.count();
}

long Enlace::Sentencias() {
    return sentencias.load();
}

void Enlace::Viaja(long n) {
    ++viajes;
    sentencias += n;
    if (const long long us = retrasoUs.load(); us > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
}

void Enlace::EjecutaLote(const std::vector<std::string>& sentencias) {
    // Splits the statements into chunks of kSentenciasPorLote, so 2500 statements go as 1000, 1000
    // and 500; an empty vector sends nothing.
    for (std::size_t desde = 0; desde < sentencias.size(); desde += kSentenciasPorLote) {
        const std::size_t n = std::min(kSentenciasPorLote, sentencias.size() - desde);
        EnviaLote(std::span<const std::string>(sentencias).subspan(desde, n));
    }
}

void Enlace::Ejecuta(const std::string& sql) {
    Viaja();
    EjecutaTexto(sql);
}

void Enlace::EnviaLote(std::span<const std::string> sentencias) {
    // One trip for the whole chunk, counting each statement it carries.
    Viaja(static_cast<long>(sentencias.size()));
    for (const std::string& sql : sentencias) {
        EjecutaTexto(sql);
    }
}

std::unique_ptr<Cursor> Enlace::ConsultaLectura(const std::string& sql,
                                                const std::vector<Valor>& parametros) {
    if (EnTransaccion()) {
        // Rolling back would take someone else's work with it.
        throw ErrorBD("Open", "La conexión está ocupada en otra operación; intente de nuevo.");
    }
    // A failure to begin is reported under Open, the operation the caller asked for.
    try {
        Comienza();
    } catch (const ErrorBD& e) {
        throw ErrorBD("Open", e.Descripcion());
    }
    // Rolled back on success as well as failure; the bare rethrow keeps the original error.
    try {
        auto cursor = ConsultaConHora(sql, parametros);
        Deshace();
        return cursor;
    } catch (...) {
        Deshace();
        throw;
    }
}
