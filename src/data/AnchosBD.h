#pragma once

// Widths of the text columns that the screens' edit boxes feed, as the schema scripts declare
// them. A box takes no more, so that no server ever has to cut or refuse a value typed there.
struct AnchosBD {
    static constexpr int kUsuario = 30;        // usuarios.usuario (and wherever a user is named)
    static constexpr int kNombreUsuario = 100; // usuarios.descripcion
    static constexpr int kPassword = 50;       // usuarios.password, hpwd.password
    static constexpr int kNombrePerfil = 60;   // perfiles.descripcion
};
