#include "Sql.h"

std::string Sql::Texto(const std::string& valor) {
    std::string literal;
    literal.reserve(valor.size() + 2);
    literal += '\'';
    for (const char c : valor) {
        literal += c;
        if (c == '\'') {
            literal += '\'';
        }
    }
    literal += '\'';
    return literal;
}
