#pragma once

#include "base/Avisos.h"

// The message dialogs shown for real: modal to the active window, caption defaulting to
// the application's title, texts of the buttons in Spanish.
class DialogosQt final : public Avisos {
public:
    void Info(const std::string& texto, const std::string& titulo) override;
    void Stop(const std::string& texto, const std::string& titulo) override;
    bool NoYes(const std::string& texto, const std::string& titulo) override;
};
