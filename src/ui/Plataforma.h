#pragma once

#include <string>
#include <vector>

// What the error handler asks of the operating system. The only place with calls that
// differ between Linux and Windows.
class Plataforma {
public:
    // The current call stack, innermost first, one line per frame.
    static std::vector<std::string> PilaLlamadas();
    // The name of the user running the program.
    static std::string Usuario();
    // A type name as written in the source, from its mangled form.
    static std::string NombreTipo(const char* mangled);
};
