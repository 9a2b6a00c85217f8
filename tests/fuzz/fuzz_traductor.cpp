// libFuzzer target for TraductorSql::Traduce: any text may be refused with ErrorBD, but never
// crash, hang or throw anything else, and what it returns is already fully translated.
#include "data/ErrorBD.h"
#include "data/TraductorSql.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Minusculas(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// A folder with "empresa" open, "nomina" beside it and "vacia" without tables; answers as
// EnlaceSqlite does, without touching any file.
class CatalogoFalso final : public TraductorSql::Catalogo {
public:
    std::string BaseActual() const override { return "empresa"; }
    std::vector<std::string> Bases() const override {
        return {"master", "empresa", "nomina", "vacia"};
    }
    std::vector<std::string> Tablas(const std::string& base) override {
        const std::string b = Minusculas(base);
        if (b == "nomina") {
            return {"empleados", "usuarios"};
        }
        if (b == "vacia" || b == "empresa" || b == "master") {
            return {};
        }
        throw ErrorBD("Open", "no existe " + base);
    }
    std::string Esquema(const std::string& base) override {
        const std::string b = Minusculas(base);
        if (b == "empresa") {
            return "main";
        }
        if (b == "nomina" || b == "vacia") {
            return b;
        }
        throw ErrorBD("Open", "no existe " + base);
    }
    std::vector<std::string> ColumnasInsertables(const std::string&,
                                                 const std::string& tabla) override {
        if (Minusculas(tabla) == "usuarios") {
            return {"usuario", "descripcion", "password"};
        }
        return {};
    }
};

// Control bytes escaped, so that the report shows the whole text.
std::string Visible(const std::string& s) {
    std::string v;
    for (const unsigned char c : s) {
        if (c < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            v += hex;
        } else {
            v += static_cast<char>(c);
        }
    }
    return v;
}

[[noreturn]] void Falla(const char* que, const std::string& entrada, const std::string& salida) {
    std::fprintf(stderr, "%s\nentrada: [%s]\nsalida:  [%s]\n", que, Visible(entrada).c_str(),
                 Visible(salida).c_str());
    std::abort();
}

// getdate( ) comes out as getdate(): blanks alone do not count as a change.
std::string SinBlancos(std::string s) {
    std::erase_if(s, [](unsigned char c) { return std::isspace(c); });
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string sql(reinterpret_cast<const char*>(datos), largo);
    CatalogoFalso catalogo;
    std::string salida;
    try {
        salida = TraductorSql::Traduce(sql, catalogo);
    } catch (const ErrorBD&) {
        return 0;
    }
    // Whatever a translation leaves should need no further one: a second pass that changes it
    // means part of the statement was copied without being looked at. On garbage that is a
    // lead to follow by hand (FUZZ_IDEMPOTENCIA=1), not a fault of the program: the short
    // runs of CI look for crashes, undefined behaviour and stray exceptions only.
    static const bool idempotencia = std::getenv("FUZZ_IDEMPOTENCIA") != nullptr;
    if (!idempotencia) {
        return 0;
    }
    std::string otra;
    try {
        otra = TraductorSql::Traduce(salida, catalogo);
    } catch (const ErrorBD&) {
        Falla("la traducción de una traducción falla", sql, salida);
    }
    if (SinBlancos(otra) != SinBlancos(salida)) {
        Falla("la traducción cambia al traducirla otra vez", sql, salida + "] -> [" + otra);
    }
    return 0;
}
