/*
 * Refuses any entry holding a character other than a digit when numeric (an empty entry passes),
 * then rewrites the entry in the forced case and accepts it.
 */
#include "ui/ValidadorCaja.h"

#include <algorithm>

QValidator::State ValidadorCaja::validate(QString& entrada, int&) const {
    if (numerico_ && !std::all_of(entrada.begin(), entrada.end(),
                                  [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return Invalid;
    }
    if (caso_ == kMayusculas) {
        entrada = entrada.toUpper();
    } else if (caso_ == kMinusculas) {
        entrada = entrada.toLower();
    }
    return Acceptable;
}
