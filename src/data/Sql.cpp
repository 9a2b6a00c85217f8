/*
 * Quotes text for SQL by doubling the closing delimiter; for example, O'Brien becomes 'O''Brien'.
 */
#include "data/Sql.h"

std::string Sql::Texto(const std::string& valor) {
    return Delimita(valor, '\'', '\'');
}

std::string Sql::Identificador(const std::string& nombre) {
    return Delimita(nombre, '"', '"');
}

std::string Sql::Delimita(const std::string& texto, char abre, char cierra) {
    std::string delimitado;
    delimitado.reserve(texto.size() + 2);
    delimitado += abre;
    for (const char c : texto) {
        delimitado += c;
        // Only the closing character is doubled. An opening character different from it, such as
        // '{', passes through unchanged.
        if (c == cierra) {
            delimitado += cierra;
        }
    }
    delimitado += cierra;
    return delimitado;
}
