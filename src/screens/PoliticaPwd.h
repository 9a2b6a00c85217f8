#pragma once

class clsUsuario;

// The password policy as the screens apply it to a new password.
class PoliticaPwd {
public:
    // Checks the password set in `cuenta` for length, recent reuse and digits, in that order;
    // the first check that fails is told to the user and gives false.
    static bool Cumple(clsUsuario& cuenta);
};
