// Password policy checks, the reuse window and the expiry in days.
#include "BaseCuentas.h"
#include "base/Fecha.h"

using PoliticaPwd = BaseCuentas;

TEST_F(PoliticaPwd, LongitudYNumeros) {
    struct Caso {
        const char* pwd;
        bool largo;   // with a minimum of 6 characters
        bool numeros; // with 2 digits required
    };
    // Length counts characters and not bytes: "ñandú1" has six and passes while "ñand9" has five
    // and fails. Digits need not be next to each other, and blanks count toward the length.
    const Caso casos[] = {
        {"abcdef", true, false}, {"abcde", false, false}, {"12abcd", true, true},
        {"a1bc2d", true, true},  {"abcd12", true, true},  {"a1bcde", true, false},
        {"ñandú1", true, false}, {"ñand9", false, false}, {"      ", true, false},
        {"1 2", false, true},    {"", false, false},
    };
    // As the case comments show, the second argument is the minimum length (6) and the fourth the
    // number of digits required (2).
    Politica(90, 6, 0, 2, 0);
    for (const Caso& c : casos) {
        clsUsuario u = NuevoUsuario("ana", c.pwd);
        EXPECT_EQ(u.ValidaLongPWD(), c.largo) << c.pwd;
        EXPECT_EQ(u.ValidaNumPWD(), c.numeros) << c.pwd;
    }

    // With zero digits required, any password passes the digit check.
    Ejecuta("update ctrl_usuarios set requiere_numeros = 0");
    EXPECT_TRUE(NuevoUsuario("ana", "sinnumeros").ValidaNumPWD());

    // Without a policy row nothing is required.
    Ejecuta("delete from ctrl_usuarios");
    clsUsuario vacio = NuevoUsuario("ana", "");
    EXPECT_TRUE(vacio.ValidaLongPWD());
    EXPECT_TRUE(vacio.ValidaNumPWD());
    // Without a policy row the reuse check reports the password as not reused.
    EXPECT_FALSE(vacio.ValidaRotacionPWD());
}

TEST_F(PoliticaPwd, EsNumeroSoloParaLosDiezDigitos) {
    for (const char* c : {"0", "1", "5", "9"}) {
        EXPECT_TRUE(clsUsuario::esNumero(c)) << c;
    }
    // Only the ten ASCII digits pass: digits of other scripts, the half sign, the empty text and a
    // two-digit text all fail, so the argument must be exactly one such character.
    for (const char* c : {"a", " ", "-", "½", "١", "", "12"}) {
        EXPECT_FALSE(clsUsuario::esNumero(c)) << c;
    }
}

TEST_F(PoliticaPwd, ReusoSoloDentroDeLosNMasRecientes) {
    Politica(90, 0, 2, 0, 0);
    clsUsuario u = NuevoUsuario("ana", "uno");
    EXPECT_FALSE(u.ValidaRotacionPWD()); // no history, never reused

    // Oldest first: uno, dos, tres (the password held now).
    const char* historia[][2] = {{"uno", "2024-01-01 10:00:00"},
                                 {"dos", "2024-02-01 10:00:00"},
                                 {"tres", "2024-03-01 10:00:00"}};
    // Each history entry is stored as EncriptaPWD's output, so the reuse check has to encode the
    // candidate the same way before comparing.
    for (const auto& [pwd, fecha] : historia) {
        Ejecuta("insert into hpwd values ('ana', '" + std::string(fecha) + "', '" +
                u.EncriptaPWD(pwd) + "')");
    }
    struct Caso {
        int n;
        const char* pwd;
        bool usado;
    };
    // n is how many of the newest entries count: with n=2 tres and dos count but uno does not, n=1
    // keeps only tres, n=0 turns the check off, and n=5 covers the whole history.
    const Caso casos[] = {
        {2, "tres", true},    {2, "dos", true},  {2, "uno", false},
        {2, "cuatro", false}, {1, "tres", true}, {1, "dos", false},
        {0, "tres", false},   {5, "uno", true},  {3, "TRES", false}, // compared exactly
    };
    for (const Caso& c : casos) {
        Ejecuta("update ctrl_usuarios set rotacion_password = " + std::to_string(c.n));
        u.SetPwd(c.pwd);
        EXPECT_EQ(u.ValidaRotacionPWD(), c.usado) << c.n << " " << c.pwd;
    }
    // Another user's history does not count.
    u.SetUsuario("luis");
    u.SetPwd("tres");
    EXPECT_FALSE(u.ValidaRotacionPWD());
}

TEST_F(PoliticaPwd, ExpiraEnDiasEnterosSinContarLaHora) {
    struct Caso {
        const char* usuario;
        long dias;
        int hora;
    };
    // Hour 0 and hour 23 of the same day give the same count, and each expiry is written at minute
    // 59, so Expira compares whole days only.
    const Caso casos[] = {
        {"hoy0", 0, 0},      {"hoy23", 0, 23}, {"menos3a", -3, 0},
        {"menos3b", -3, 23}, {"mas5a", 5, 0},  {"mas5b", 5, 23},
    };
    for (const Caso& c : casos) {
        Fecha f = Fecha::Hoy().MasDias(c.dias);
        f.hora = c.hora;
        f.minuto = 59;
        Ejecuta("insert into usuarios values ('" + std::string(c.usuario) + "', '', 'x', '" +
                f.TextoIso() + "')");
    }
    // One Vigencia call comes before the loop; after it, only the user is changed between Expira
    // calls.
    clsUsuario u;
    u.Vigencia();
    for (const Caso& c : casos) {
        u.SetUsuario(c.usuario);
        EXPECT_EQ(u.Expira(), c.dias) << c.usuario;
    }
    u.SetUsuario("nadie");
    // An unknown user gives 0, the same as an account that expires today.
    EXPECT_EQ(u.Expira(), 0);
}

TEST_F(PoliticaPwd, DecodificarUnTextoSinCodigoAvisa) {
    clsUsuario u;
    EXPECT_EQ(u.DesencriptaPWD(u.EncriptaPWD("abc")), "abc");
    EXPECT_TRUE(avisos_.Mensajes().empty());
    // The text holds a character with no code: the result stops there, keeping only what was
    // decoded before it, and one Stop message is posted.
    EXPECT_EQ(u.DesencriptaPWD("jj漢m"), "ab");
    ASSERT_EQ(avisos_.Mensajes().size(), 1u);
    EXPECT_EQ(avisos_.Mensajes()[0].tipo, Avisos::Tipo::Stop);
    EXPECT_EQ(avisos_.Mensajes()[0].titulo, "ERROR EN DESENCRIPTAR");
    // rfind at position 0 checks that the text begins with the method name followed by CRLF.
    EXPECT_EQ(avisos_.Mensajes()[0].texto.rfind("DesencriptaPWD\r\n", 0), 0u);
}
