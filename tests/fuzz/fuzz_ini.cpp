// libFuzzer target for TIni: the input is a section, a key and a value to write, a second
// section and key to watch, and then the bytes of the settings file itself.
#include "data/TIni.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <unistd.h>

namespace {

// One private folder per process, so that parallel runs never share the file. Kept in a
// plain array: it must outlive every static object for the clean-up at exit.
char carpeta[] = "/tmp/fuzz_ini.XXXXXX";

std::filesystem::path Carpeta() {
    static const bool creada = [] {
        if (mkdtemp(carpeta) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        // The writer may leave a lock or a temporary file beside the settings file.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(carpeta, ec);
        });
        return true;
    }();
    (void)creada;
    return carpeta;
}

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

bool Recortado(const std::string& s) {
    return s.empty() || (!EsBlanco(s.front()) && !EsBlanco(s.back()));
}

bool SinSaltos(const std::string& s) {
    return s.find_first_of("\r\n") == std::string::npos;
}

// Well-formed UTF-8, as every text the program hands to TIni.
bool EsUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        char32_t v = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            v = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            v = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            v = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
            v = (v << 6) | (d & 0x3F);
        }
        if ((n == 2 && v < 0x800) || (n == 3 && (v < 0x10000 || v > 0x10FFFF)) ||
            (v >= 0xD800 && v <= 0xDFFF)) {
            return false;
        }
        i += n + 1;
    }
    return true;
}

// Names and values that a file can hold as they are: one line, no blanks around them (the
// reader trims them), and nothing that would make the line mean something else.
bool SeccionValida(const std::string& s) {
    return SinSaltos(s) && Recortado(s) && EsUtf8(s) && s.find(']') == std::string::npos;
}

bool ClaveValida(const std::string& s) {
    return SinSaltos(s) && Recortado(s) && EsUtf8(s) && s.find('=') == std::string::npos &&
           (s.empty() || (s[0] != '[' && s[0] != ';'));
}

bool ValorValido(const std::string& s) {
    const bool entreComillas =
        s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
    return SinSaltos(s) && Recortado(s) && EsUtf8(s) && !entreComillas && s.size() < 32767;
}

bool MismoNombre(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto m = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (m(a[i]) != m(b[i])) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void Falla(const char* que, const std::string& seccion, const std::string& clave,
                        const std::string& esperado, const std::string& leido) {
    std::fprintf(stderr, "%s: [%s] %s: esperado [%s], leído [%s]\n", que, seccion.c_str(),
                 clave.c_str(), esperado.c_str(), leido.c_str());
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    FuzzedDataProvider entrada(datos, largo);
    const std::string seccion = entrada.ConsumeRandomLengthString(64);
    const std::string clave = entrada.ConsumeRandomLengthString(64);
    const std::string valor = entrada.ConsumeRandomLengthString(256);
    const std::string otraSeccion = entrada.ConsumeRandomLengthString(64);
    const std::string otraClave = entrada.ConsumeRandomLengthString(64);
    const std::string archivo = entrada.ConsumeRemainingBytesAsString();

    const std::filesystem::path ruta = Carpeta() / "config.ini";
    {
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f.write(archivo.data(), static_cast<std::streamsize>(archivo.size()));
    }
    TIni ini(ruta.string());
    // Reading whatever the file holds must never fail.
    ini.GetEntry("General", "Servidor");
    ini.GetEntry("", "");
    ini.GetEntry(seccion, clave, "omision");
    const std::string antes = ini.GetEntry(otraSeccion, otraClave, "\x01omision");

    if (!SeccionValida(seccion) || !ClaveValida(clave) || !ValorValido(valor)) {
        return 0;
    }
    if (!ini.SetEntry(seccion, clave, valor)) {
        Falla("SetEntry devolvió false", seccion, clave, valor, "");
    }
    const std::string leido = ini.GetEntry(seccion, clave, "\x01omision");
    if (leido != valor) {
        Falla("el valor escrito no se lee igual", seccion, clave, valor, leido);
    }
    if (!(MismoNombre(seccion, otraSeccion) && MismoNombre(clave, otraClave))) {
        const std::string despues = ini.GetEntry(otraSeccion, otraClave, "\x01omision");
        if (despues != antes) {
            Falla("otra clave cambió al escribir", otraSeccion, otraClave, antes, despues);
        }
    }
    return 0;
}
