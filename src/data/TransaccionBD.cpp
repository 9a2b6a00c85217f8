/*
 * Carries out the transaction the header describes: the constructor begins it on the connection,
 * Ejecuta only queues the text, and Termina sends the queue as one batch, then commits or rolls
 * back and clears the open flag, so the destructor rolls back only a transaction that was never
 * ended.
 */
#include "data/TransaccionBD.h"

TransaccionBD::TransaccionBD(clsConexion& cnx) : cnx_(cnx) {
    if (cnx_.Comienza()) {
        abierta_ = true;
    } else {
        // A refused beginning keeps the connection's reason, or a fixed text when it gives none,
        // so that every later Ejecuta returns false.
        error_ = cnx_.UltimoError();
        if (error_.empty()) {
            error_ = "No se pudo iniciar la transacción.";
        }
        cnx_.Deshace(); // whatever the refused beginning left behind
    }
}

TransaccionBD::~TransaccionBD() {
    if (abierta_) {
        cnx_.Deshace();
    }
}

bool TransaccionBD::Ejecuta(const std::string& sql) {
    if (!error_.empty()) {
        return false;
    }
    sentencias_.push_back(sql);
    return true;
}

void TransaccionBD::Anula(const std::string& motivo) {
    if (error_.empty()) {
        error_ = motivo.empty() ? std::string("La operación fue anulada.") : motivo;
    }
}

bool TransaccionBD::Termina() {
    if (!abierta_) {
        return false;
    }
    // Cleared first so that a second Termina returns false and the destructor does not roll back
    // again.
    abierta_ = false;
    // An empty queue sends no batch and goes straight to commit.
    if (error_.empty() && !sentencias_.empty() && !cnx_.EjecutaLote(sentencias_)) {
        error_ = cnx_.UltimoError();
        if (error_.empty()) {
            error_ = "La base de datos rechazó la instrucción.";
        }
    }
    sentencias_.clear();
    if (error_.empty()) {
        if (cnx_.Confirma()) {
            return true;
        }
        error_ = cnx_.UltimoError();
    }
    cnx_.Deshace();
    return false;
}
