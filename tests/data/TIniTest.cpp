/*
 * Exercises TIni against real files: GetEntry reading as the Windows profile functions do,
 * SetEntry and Guarda rewriting one key while every other byte stays, and failed writes that leave
 * the file intact and give their reason through Error. Escribe and Lee move raw bytes, so BOMs,
 * CRLF and single-byte encodings reach TIni unchanged. Case tables drive the reading and writing
 * tests. The POSIX-only test forks writers, kills them mid-write and checks that nothing already
 * saved was lost.
 */
#include "data/TIni.h"

#include "CarpetaTemporal.h"
#include "data/CerrojoArchivo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Opens in binary and truncates, so the bytes land exactly as given, carriage returns included,
// and any earlier content is replaced.
void Escribe(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
}

// Reads the whole file in binary, so comparisons see the line endings and encoding exactly as
// stored.
std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream contenido;
    contenido << f.rdbuf();
    return contenido.str();
}

// One GetEntry case: the file's bytes, the section and key asked for, and what should come back
// when the default is "omision".
struct CasoLectura {
    const char* nombre;
    std::string archivo;
    const char* seccion;
    const char* clave;
    std::string esperado;
};

} // namespace

TEST(TIni, LeeComoLasFuncionesDePerfilDeWindows) {
    // Covers trimming, quote stripping, a comment line and a value with inner spaces. PWD opens
    // with a double quote and ends with a single one.
    const std::string ini = "[CONFIG]\nSERVER = srv01 \nBD=\"empresa\"\nID='sa'\nPWD=\"a'\n"
                            "; comentario=1\n[Variables]\nUsuario=  Ana Pérez  \n";
    // Section and key match regardless of case. A value over 32767 characters is cut at that
    // length. When a section name repeats, only the first is searched, so [a] with k=3 is never
    // reached.
    const CasoLectura casos[] = {
        {"valor recortado", ini, "CONFIG", "SERVER", "srv01"},
        {"sin comillas dobles", ini, "CONFIG", "BD", "empresa"},
        {"sin comillas simples", ini, "CONFIG", "ID", "sa"},
        {"comillas distintas se quedan", ini, "CONFIG", "PWD", "\"a'"},
        {"seccion y clave sin mayusculas", ini, "variables", "USUARIO", "Ana Pérez"},
        {"clave de otra seccion", ini, "VARIABLES", "SERVER", "omision"},
        {"seccion que falta", ini, "OTRA", "SERVER", "omision"},
        {"clave que falta", ini, "CONFIG", "AUTOWIN", "omision"},
        {"comentario no es clave", ini, "CONFIG", "; comentario", "omision"},
        {"CRLF y BOM", "\xEF\xBB\xBF[CONFIG]\r\nSERVER=srv\r\nBD=x\r\n", "CONFIG", "SERVER", "srv"},
        {"Windows-1252 a UTF-8",
         "[VARIABLES]\r\nUsuario=Nu\xF1"
         "ez \x80\r\n",
         "VARIABLES", "Usuario", "Nuñez €"},
        {"primera seccion de ese nombre", "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n", "A", "k", "1"},
        {"valor vacio", "[A]\nk=\n", "A", "k", ""},
        {"hasta 32767 caracteres", "[A]\nk=" + std::string(40000, 'x') + "\n", "A", "k",
         std::string(32767, 'x')},
    };
    // One folder serves all cases: Escribe overwrites config.ini each round, so each case reads
    // only its own bytes.
    CarpetaTemporal carpeta;
    for (const CasoLectura& c : casos) {
        Escribe("config.ini", c.archivo);
        // The backslash path must reach the same config.ini as the forward-slash paths used
        // elsewhere. The case name is printed on failure.
        EXPECT_EQ(TIni(".\\config.ini").GetEntry(c.seccion, c.clave, "omision"), c.esperado)
            << c.nombre;
    }
    // A file that doesn't exist yields the default instead of failing.
    EXPECT_EQ(TIni("no-existe.ini").GetEntry("CONFIG", "BD", ""), "");
}

// One SetEntry case: the file before (if any), the entry to write, and the exact bytes expected
// afterwards.
struct CasoEscritura {
    const char* nombre;
    std::string antes; // nullptr-like: empty with `existe` false means no file
    bool existe;
    const char* seccion;
    const char* clave;
    const char* valor;
    std::string despues;
};

// The expected bytes show the rules. A replaced line becomes KEY=value with the key spelled as in
// the file, dropping the spaces and the trailing note. A new key goes after the last key of its
// section, ahead of the blank line. A new section goes at the end, after the missing final newline
// is added. The file keeps its line endings, BOM and encoding.
TEST(TIni, EscribeSinTocarLasDemasLineas) {
    const std::string windows = "\xEF\xBB\xBF; ajustes\r\n[CONFIG]\r\nSERVER = viejo ; nota\r\n"
                                "BD=master\r\n\r\n[VARIABLES]\r\nUsuario=ana\r\n";
    const CasoEscritura casos[] = {
        {"archivo nuevo", "", false, "CONFIG", "BD", "empresa", "[CONFIG]\nBD=empresa\n"},
        {"reemplaza conservando CRLF, BOM, comentarios y la forma de la clave", windows, true,
         "config", "server", "nuevo",
         "\xEF\xBB\xBF; ajustes\r\n[CONFIG]\r\nSERVER=nuevo\r\nBD=master\r\n\r\n[VARIABLES]\r\n"
         "Usuario=ana\r\n"},
        {"clave nueva al final de su seccion", windows, true, "CONFIG", "AUTOWIN", ".T.",
         "\xEF\xBB\xBF; ajustes\r\n[CONFIG]\r\nSERVER = viejo ; nota\r\nBD=master\r\n"
         "AUTOWIN=.T.\r\n\r\n[VARIABLES]\r\nUsuario=ana\r\n"},
        {"seccion nueva al final", "[A]\nk=1", true, "B", "k", "2", "[A]\nk=1\n[B]\nk=2\n"},
        {"archivo en Windows-1252 sigue en Windows-1252",
         "[V]\r\nx=Pe\xF1"
         "a\r\n",
         true, "V", "Usuario", "Núñez",
         "[V]\r\nx=Pe\xF1"
         "a\r\nUsuario=N\xFA\xF1"
         "ez\r\n"},
    };
    for (const CasoEscritura& c : casos) {
        // A fresh CarpetaTemporal per case, since the first case needs SetEntry to create
        // config.ini where none was written.
        CarpetaTemporal carpeta;
        if (c.existe) {
            Escribe("config.ini", c.antes);
        }
        TIni ini("./config.ini");
        // ASSERT stops at the first failed write, since the byte comparison after it would only
        // repeat the failure.
        ASSERT_TRUE(ini.SetEntry(c.seccion, c.clave, c.valor)) << c.nombre;
        EXPECT_EQ(Lee("config.ini"), c.despues) << c.nombre;
        // Nothing is cached: a new accessor reads what was just written.
        EXPECT_EQ(TIni("./config.ini").GetEntry(c.seccion, c.clave, "?"), c.valor) << c.nombre;
    }
}

// A folder named config.ini: reads fall back to the default, writes fail with the reason kept in
// Error, and the folder is left in place.
TEST(TIni, UnaCarpetaEnLugarDelArchivoSeDiceYNoRompeNada) {
    CarpetaTemporal carpeta;
    std::filesystem::create_directory("config.ini");
    TIni ini("./config.ini");
    EXPECT_EQ(ini.GetEntry("CONFIG", "BD", "omision"), "omision");
    EXPECT_EQ(ini.Error(), "es una carpeta, no un archivo");
    EXPECT_FALSE(ini.SetEntry("CONFIG", "BD", "empresa"));
    // Guarda fails the same way as SetEntry. The later message is only checked to contain the
    // reason.
    EXPECT_FALSE(ini.Guarda("VARIABLES", "Usuario", "Ana"));
    EXPECT_NE(ini.Error().find("es una carpeta"), std::string::npos) << ini.Error();
    EXPECT_TRUE(std::filesystem::is_directory("config.ini"));
}

TEST(TIni, UnaEscrituraFallidaDejaElArchivoComoEstabaYLoDice) {
    CarpetaTemporal carpeta;
    const std::string original =
        "\xEF\xBB\xBF[CONFIG]\r\nBD=empresa\r\n[VARIABLES]\r\nUsuario=Admin\r\n";
    Escribe("config.ini", original);
    // Nothing can be written beside it (a folder stands where the new file would go).
    std::filesystem::create_directory("config.ini.tmp");
    TIni ini("./config.ini");
    EXPECT_FALSE(ini.Guarda("VARIABLES", "Usuario", "capturista"));
    // The reason has the same wording as when config.ini itself is a folder, since here a folder
    // blocks the temporary file.
    EXPECT_EQ(ini.Error(), "es una carpeta, no un archivo");
    EXPECT_EQ(Lee("config.ini"), original);
    // Removing the folder lets the later writes proceed.
    std::filesystem::remove("config.ini.tmp");

    // Another program writing it: a short wait, then a clear refusal.
    {
        // Holding CerrojoArchivo on config.ini from this same process is enough to make SetEntry
        // give up.
        const CerrojoArchivo otro(std::filesystem::path("config.ini"));
        ASSERT_TRUE(otro.Tomado());
        EXPECT_FALSE(ini.SetEntry("VARIABLES", "Usuario", "capturista"));
        EXPECT_NE(ini.Error().find("otro programa lo está modificando"), std::string::npos)
            << ini.Error();
    }
    // Once it is done (or gone, however it ended), the write goes through.
    EXPECT_TRUE(ini.Guarda("VARIABLES", "Usuario", "capturista")) << ini.Error();
    // Only Usuario's value changes, while the BOM and CRLF stay.
    EXPECT_EQ(Lee("config.ini"),
              "\xEF\xBB\xBF[CONFIG]\r\nBD=empresa\r\n[VARIABLES]\r\nUsuario=capturista\r\n");
    // A successful write leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists("config.ini.tmp"));
}

#ifndef _WIN32
// Programs killed while writing, and two programs writing at once, never empty the file nor
// lose a section or a value that a write reported as saved.
TEST(TIni, MuertesAMitadDeEscrituraYDosEscritoresALaVez) {
    // base holds the three values every round must still find.
    CarpetaTemporal carpeta;
    const std::string base = "[CONFIG]\nSERVER=datos\nBD=empresa\n[VARIABLES]\nUsuario=Admin\n";
    Escribe("config.ini", base);
    const std::string largo(20000, 'x'); // long writes, so that kills land inside them
    // Fifteen rounds, each killing a writer after a different delay.
    for (int i = 0; i < 15; ++i) {
        const pid_t hijo = fork();
        // The child never leaves this loop and ends only when killed, so it never runs the rest of
        // the test.
        if (hijo == 0) {
            for (int n = 0;; ++n) {
                // A new TIni per write and a value that changes each time, so every pass rewrites
                // the file.
                TIni("./config.ini").SetEntry("VARIABLES", "Nota", largo + std::to_string(n));
            }
        }
        // Delays run from 2000 to 21999 microseconds: round 1 waits 2000 + 3371 = 5371, and round
        // 7 waits 2000 + 23597 % 20000 = 5597.
        usleep(static_cast<useconds_t>(2000 + (i * 3371) % 20000));
        // SIGKILL can't be caught, so the writer stops wherever it was with no chance to clean up.
        // waitpid reaps it before the file is read.
        kill(hijo, SIGKILL);
        waitpid(hijo, nullptr, 0);
        TIni ini("./config.ini");
        // Nota isn't checked, since it may hold any value written. The three base values must
        // survive every kill, and the message names the round.
        ASSERT_EQ(ini.GetEntry("CONFIG", "SERVER"), "datos") << "muerte " << i;
        ASSERT_EQ(ini.GetEntry("CONFIG", "BD"), "empresa");
        ASSERT_EQ(ini.GetEntry("VARIABLES", "Usuario"), "Admin");
    }
    // Two writers, each saving its own keys: every key each one saved is there at the end.
    const auto escritor = [](const char* clave) {
        // Each writer adds 60 keys of its own, one SetEntry per key, each through a new TIni.
        for (int n = 0; n < 60; ++n) {
            if (!TIni("./config.ini").SetEntry("VARIABLES", clave + std::to_string(n), "v")) {
                // _exit leaves without running atexit handlers or the code inherited from the
                // parent, and the exit status carries the result.
                _exit(1);
            }
        }
        _exit(0);
    };
    const pid_t a = fork();
    if (a == 0) {
        escritor("A");
    }
    // Both children start before either is waited on, so their writes overlap. Child a never gets
    // here, because escritor always exits.
    const pid_t b = fork();
    if (b == 0) {
        escritor("B");
    }
    int estadoA = 0;
    int estadoB = 0;
    waitpid(a, &estadoA, 0);
    waitpid(b, &estadoB, 0);
    // A status of 0 means exit code 0 and no signal.
    EXPECT_EQ(estadoA, 0);
    EXPECT_EQ(estadoB, 0);
    TIni ini("./config.ini");
    // Every key from both writers must be present. A write based on a read taken before the other
    // writer finished would drop that writer's keys.
    for (int n = 0; n < 60; ++n) {
        EXPECT_EQ(ini.GetEntry("VARIABLES", "A" + std::to_string(n)), "v") << n;
        EXPECT_EQ(ini.GetEntry("VARIABLES", "B" + std::to_string(n)), "v") << n;
    }
    // The untouched section survives the concurrent rewrites.
    EXPECT_EQ(ini.GetEntry("CONFIG", "SERVER"), "datos");
}
#endif

// Files whose last line ends in a lone carriage return.
TEST(TIni, UnArchivoQueTerminaEnUnRetornoSueltoRecibeClavesNuevasLegibles) {
    CarpetaTemporal carpeta;
    // A stray line outside any section, a bare section header, and a key followed by a header,
    // each ending in a lone carriage return.
    for (const std::string original : {"a\r", "[S]\r", "x=1\r\n[S]\r"}) {
        Escribe("config.ini", original);
        TIni ini("./config.ini");
        ASSERT_TRUE(ini.SetEntry("S", "k", "v"));
        // The file's bytes are printed if the new key can't be read back.
        EXPECT_EQ(ini.GetEntry("S", "k", "<omision>"), "v") << Lee("config.ini");
        // rfind at position 0 matches only at the start, so the file must still begin with the
        // original bytes and the new entry only follows them.
        EXPECT_EQ(Lee("config.ini").rfind(original, 0), 0u); // what was there stays
    }
}
