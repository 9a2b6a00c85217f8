/*
 * Decides whether a report query only reads. It cuts the text into lower-case words and ";" marks,
 * leaving out literals, quoted or bracketed names and comments, then applies three tests in turn.
 * The first word must be select or with, no ";" may remain once the closing ones are dropped, and
 * no word may be on the list or begin with xp_ or sp_. The first test that fails gives the reason.
 */
#include "data/ConsultaDeLectura.h"

#include "base/Cadena.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

namespace {

// Words that no query that only reads needs; some write (into: SELECT ... INTO makes a
// table), some run code or change the session.
const char* const kPalabrasQueEscriben[] = {
    "insert",     "update",         "delete",      "merge",   "drop",
    "create",     "alter",          "truncate",    "exec",    "execute",
    "into",       "grant",          "revoke",      "deny",    "backup",
    "restore",    "shutdown",       "dbcc",        "declare", "set",
    "begin",      "commit",         "rollback",    "save",    "use",
    "waitfor",    "kill",           "reconfigure", "bulk",    "openquery",
    "openrowset", "opendatasource", "attach",      "detach",  "pragma",
    "vacuum",     "reindex",        "analyze"};

// Letters, digits, _, @, # and $ join a word, as do bytes from 0x80 up, so UTF-8 text and names
// such as @x or #t stay whole.
bool EsDePalabra(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '@' || c == '#' || c == '$' || c >= 0x80;
}

// The words and the ";" of a text, lower case, without literals, quoted names and comments.
std::vector<std::string> Piezas(const std::string& sql) {
    std::vector<std::string> piezas;
    std::size_t i = 0;
    // Called with i on the opening mark, it leaves i just past the closing one, or at the end when
    // none comes. For 'it''s' the doubled quote is passed over and i stops after the last quote.
    const auto hasta = [&](char cierre) {
        for (++i; i < sql.size(); ++i) {
            if (sql[i] == cierre) {
                if (i + 1 < sql.size() && sql[i + 1] == cierre) {
                    ++i; // doubled: part of the text
                    continue;
                }
                ++i;
                return;
            }
        }
    };
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            hasta(c);
        } else if (c == '[') {
            hasta(']');
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            // A line comment runs to its newline; one with no newline runs to the end of the text.
            i = sql.find('\n', i);
            i = i == std::string::npos ? sql.size() : i + 1;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            i = sql.find("*/", i + 2);
            i = i == std::string::npos ? sql.size() : i + 2;
        } else if (c == ';') {
            piezas.emplace_back(";");
            ++i;
        } else if (EsDePalabra(static_cast<unsigned char>(c))) {
            const std::size_t inicio = i;
            while (i < sql.size() && EsDePalabra(static_cast<unsigned char>(sql[i]))) {
                ++i;
            }
            piezas.push_back(Cadena::Minusculas(sql.substr(inicio, i - inicio)));
        } else {
            ++i;
        }
    }
    return piezas;
}

} // namespace

bool ConsultaDeLectura::Es(const std::string& sql, std::string& motivo) {
    std::vector<std::string> piezas = Piezas(sql);
    // Every closing ";" goes, so "select 1;;" still counts as one statement.
    while (!piezas.empty() && piezas.back() == ";") {
        piezas.pop_back(); // a closing ";" ends the one statement
    }
    if (piezas.empty() || (piezas.front() != "select" && piezas.front() != "with")) {
        motivo = "la consulta debe ser una sola instrucción SELECT (o WITH ... SELECT)";
        return false;
    }
    if (std::find(piezas.begin(), piezas.end(), ";") != piezas.end()) {
        motivo = "la consulta tiene más de una instrucción; sólo se admite una SELECT";
        return false;
    }
    // Words are compared whole. A column named "set" is refused unless it is written in brackets,
    // which Piezas skips, while "settings" passes.
    for (const std::string& p : piezas) {
        const auto prohibida =
            std::find_if(std::begin(kPalabrasQueEscriben), std::end(kPalabrasQueEscriben),
                         [&](const char* w) { return p == w; });
        if (prohibida != std::end(kPalabrasQueEscriben) || p.rfind("xp_", 0) == 0 ||
            p.rfind("sp_", 0) == 0) {
            motivo = "la consulta contiene \"" + p +
                     "\", que no cabe en un reporte: los reportes sólo leen la base de datos";
            return false;
        }
    }
    return true;
}
