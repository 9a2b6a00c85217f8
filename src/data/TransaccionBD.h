#pragma once

#include "data/clsConexion.h"

#include <string>
#include <vector>

// The statements of one action taking effect together or not at all. Made on a connection
// object that is connected already, it begins the transaction; Ejecuta gathers the
// statements, and Termina sends them together, in as few requests as the engine allows (a
// server's answers wait for the network, a statement at a time would pay that wait for
// each), and commits when every one was carried out, or rolls them all back otherwise (also
// when the object goes away unfinished). The first refusal is the transaction's reason. The
// transaction is made through the engine's own interface, so a server never sees its
// beginning or end as a statement; whatever happens, the connection is left with no open
// transaction and in autocommit mode.
//
// The gathered statements reach the database only at Termina: queries made meanwhile do not
// see them.
//
// The physical link is shared by every connection object of the same database, so nothing
// else should write on it while a transaction is open: screens open one, run their
// statements and end it within one handler.
class TransaccionBD {
public:
    explicit TransaccionBD(clsConexion& cnx);
    ~TransaccionBD();
    TransaccionBD(const TransaccionBD&) = delete;
    TransaccionBD& operator=(const TransaccionBD&) = delete;

    // Adds a statement to the transaction; false when the transaction is refused already (it
    // could not begin, or was annulled), and then nothing is kept.
    bool Ejecuta(const std::string& sql);
    // Sends the statements, then commits when every one was carried out and rolls back
    // otherwise; true when committed.
    bool Termina();
    // Refuses the whole transaction: nothing more is sent and Termina rolls back.
    void Anula(const std::string& motivo);

    bool Correcta() const { return error_.empty(); }
    // The database's reason for the first refusal, or the empty text.
    const std::string& Error() const { return error_; }

private:
    clsConexion& cnx_;
    bool abierta_ = false;
    std::vector<std::string> sentencias_;
    std::string error_;
};
