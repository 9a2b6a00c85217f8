#pragma once

#include "base/Valor.h"

#include <string>

// The message dialogs of the screens, modal to the active window. The text may be any value
// and is shown as text; without a caption the application's title is shown. They go through
// the message responder (Avisos), so tests record them and script the answers.
void MsgInfo(const Valor& texto, const std::string& titulo = "");
void MsgStop(const Valor& texto, const std::string& titulo = "");
// True only when Yes is chosen; No is the default button.
bool MsgNoYes(const Valor& texto, const std::string& titulo = "");
