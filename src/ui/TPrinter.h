#pragma once

class TForm;

// The printer object of the application.
class TPrinter {
public:
    // Opens the system printer set-up dialog owned by `oForm`; true when accepted.
    bool Setup(TForm* oForm = nullptr);
};
