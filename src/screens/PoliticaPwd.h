#pragma once

class clsUsuario;

// The password policy as the screens apply it to a new password.
class PoliticaPwd {
public:
    // Checks the password set in `cuenta` for length, recent reuse (unless `reuso` is false:
    // an account saved with the password it already has reuses nothing) and digits, in that
    // order; the first check that fails is told to the user and gives false.
    static bool Cumple(clsUsuario& cuenta, bool reuso = true);
};
