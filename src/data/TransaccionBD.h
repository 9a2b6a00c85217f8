#pragma once

#include "data/clsConexion.h"

#include <string>

// The statements of one action taking effect together or not at all. Made on a connection
// object that is connected already; the statements run through Ejecuta, and Termina commits
// them when every one was carried out, or rolls them all back otherwise (also when the object
// goes away unfinished). After the first refused statement the rest are not sent. The
// transaction is made through the engine's own interface, so a server never sees its
// beginning or end as a statement; whatever happens, the connection is left with no open
// transaction and in autocommit mode.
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

    // Runs one statement inside the transaction; false once any statement has been refused.
    bool Ejecuta(const std::string& sql);
    // Commits when every statement was carried out, rolls back otherwise; true when committed.
    bool Termina();
    // Refuses the whole transaction: nothing more is sent and Termina rolls back.
    void Anula(const std::string& motivo);

    bool Correcta() const { return error_.empty(); }
    // The database's reason for the first refusal, or the empty text.
    const std::string& Error() const { return error_; }

private:
    clsConexion& cnx_;
    bool abierta_ = false;
    std::string error_;
};
