#pragma once

#include <string>

// Whether a query text can only read: one statement, a SELECT (or WITH ... SELECT), with no
// word that writes, creates, runs a procedure or changes the session. Report files are plain
// text that anyone with access to the folder can edit, so their queries are checked before
// they reach the database; the engines add their own guard (see Enlace::ConsultaLectura).
class ConsultaDeLectura {
public:
    // True when `sql` is such a query; otherwise false, with the reason in Spanish.
    static bool Es(const std::string& sql, std::string& motivo);
};
