#pragma once

#include <string>

// What a refusal of the database means, told to the administrator in Spanish. Either engine
// words its refusals in English and in its own way; the known cases (a duplicate key, a value
// too long, a locked or read-only database, a lost connection, a refused log-on) get a Spanish
// sentence, followed by the engine's own text only as detail.
class RechazoBD {
public:
    // The sentence of a repeated key, which a screen may say in its own words.
    static constexpr const char* kClaveRepetida = "Ya existe un registro con esa clave.";

    // The explanation of `textoMotor`; a text of no known case is returned as it is.
    static std::string Explica(const std::string& textoMotor);
};
