#pragma once

#include <string>

// Where the program's messages to the user go. The windowing layer installs the real
// dialogs; tests install a recorder that also scripts the answers to questions. The
// data and account layers report through here and so never depend on windows.
class Avisos {
public:
    enum class Tipo { Info, Stop, NoYes };

    virtual ~Avisos() = default;
    // An empty caption means the application's title.
    virtual void Info(const std::string& texto, const std::string& titulo) = 0;
    virtual void Stop(const std::string& texto, const std::string& titulo) = 0;
    // True only when the user answers Yes; No is the default answer.
    virtual bool NoYes(const std::string& texto, const std::string& titulo) = 0;

    // The responder in force. Without one installed, messages go to the standard error
    // stream and every question is answered No.
    static Avisos& Actual();
    // Installs `avisos` (not owned) and returns the one it replaces; nullptr restores the default.
    static Avisos* Instala(Avisos* avisos);
};
