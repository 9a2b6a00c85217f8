/*
 * Edits an INI file as raw bytes instead of parsing it into a structure. Every call reads the
 * whole file and splits it into line spans after any UTF-8 byte-order mark. Busca then finds the
 * first matching section and its first matching key. GetEntry unquotes and trims the value.
 * SetEntry, under a file lock, splices a changed or new line into the original bytes and replaces
 * the file through ArchivoSeguro, and Guarda adds a read-back check. Failures are reported through
 * the mutable error_, which GetEntry and SetEntry clear when they start.
 */
#include "data/TIni.h"

#include "base/Cp1252.h"
#include "base/Plataforma.h"
#include "data/ArchivoSeguro.h"
#include "data/CerrojoArchivo.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The limit counts characters, not bytes. A UTF-8 sequence counts as one character, and so does
// each byte that is not part of a valid sequence.
constexpr std::size_t kLargoMaximo = 32767;
const std::string kBom = "\xEF\xBB\xBF";

// Spans into the raw text, so that every byte outside the edited line can be copied back exactly.
struct Linea {
    std::size_t inicio;    // first byte of the line
    std::size_t fin;       // one past its last byte, line end excluded
    std::size_t siguiente; // first byte of the next line
};

// Example: "a\r\nb" gives {0,1,3} and {3,4,4}. The CR before a newline is left out of the line,
// and the last line's siguiente equals its fin, which marks it as having no line end.
std::vector<Linea> Lineas(const std::string& texto, std::size_t desde) {
    std::vector<Linea> lineas;
    std::size_t pos = desde;
    while (pos < texto.size()) {
        const std::size_t salto = texto.find('\n', pos);
        if (salto == std::string::npos) {
            std::size_t fin = texto.size();
            if (fin > pos && texto[fin - 1] == '\r') {
                --fin;
            }
            // A last line without "\n" has no line end, even when a lone CR closes it: a new
            // line must not be put after that CR as if it were one.
            lineas.push_back({pos, fin, fin});
            break;
        }
        std::size_t fin = salto;
        if (fin > pos && texto[fin - 1] == '\r') {
            --fin;
        }
        lineas.push_back({pos, fin, salto + 1});
        pos = salto + 1;
    }
    return lineas;
}

// CR counts as blank, so a stray CR inside a line is trimmed like a space. A newline never falls
// inside a line span.
bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

std::string Recorta(const std::string& s) {
    std::size_t a = 0;
    std::size_t b = s.size();
    while (a < b && EsBlanco(s[a])) {
        ++a;
    }
    while (b > a && EsBlanco(s[b - 1])) {
        --b;
    }
    return s.substr(a, b - a);
}

// Handles ASCII only and does not depend on the locale, so bytes above 127 match only when they
// are identical.
char Minuscula(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IgualSinMayusculas(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Minuscula(x) == Minuscula(y);
           });
}

// What one line of the file says.
struct Contenido {
    enum class Tipo { Otra, Seccion, Clave } tipo = Tipo::Otra;
    std::string nombre; // section or key, trimmed
    std::string valor;  // key lines: the raw value, trimmed
};

// Examples: " [ Red ] " is section "Red". "[Red" with no "]" takes the rest of the line as the
// name. "Clave = x " is key "Clave" with value "x". A line starting with ';' or holding no '=' is
// Otra.
Contenido Analiza(const std::string& linea) {
    Contenido c;
    const std::string recortada = Recorta(linea);
    if (recortada.empty() || recortada[0] == ';') {
        return c;
    }
    if (recortada[0] == '[') {
        const std::size_t cierre = recortada.find(']');
        c.tipo = Contenido::Tipo::Seccion;
        c.nombre = Recorta(
            recortada.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1));
        return c;
    }
    const std::size_t igual = recortada.find('=');
    if (igual == std::string::npos) {
        return c;
    }
    c.tipo = Contenido::Tipo::Clave;
    c.nombre = Recorta(recortada.substr(0, igual));
    c.valor = Recorta(recortada.substr(igual + 1));
    return c;
}

// Removes one pair of quotes only when both ends hold the same kind: "\"x\"" becomes x, but "\"x'"
// stays. A single quote character alone is kept, since the size must be at least 2.
std::string SinComillas(std::string valor) {
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
        valor.back() == valor.front()) {
        valor = valor.substr(1, valor.size() - 2);
    }
    return valor;
}

// On success LeeUtf8 moves pos past the sequence, and an invalid byte advances by one. Each step
// counts as one character, so the cut at pos never splits a valid sequence.
std::string Limita(const std::string& valor) {
    std::size_t pos = 0;
    std::size_t caracteres = 0;
    while (pos < valor.size() && caracteres < kLargoMaximo) {
        char32_t c = 0;
        if (!Cp1252::LeeUtf8(valor, pos, c)) {
            ++pos;
        }
        ++caracteres;
    }
    return valor.substr(0, pos);
}

// Where a section and a key stand in the file, as line numbers.
struct Ubicacion {
    long seccion = -1;    // the section's header line
    long finSeccion = -1; // the last non-blank line that belongs to the section
    long clave = -1;      // the key's line
};

// Scans every line in order while tracking whether it is inside the wanted section. finSeccion
// moves to each non-blank line inside it, comment lines included, so a new key lands after the
// section's last content and before the blank lines that precede the next section.
Ubicacion Busca(const std::string& texto, const std::vector<Linea>& lineas,
                const std::string& seccion, const std::string& clave) {
    Ubicacion u;
    bool dentro = false;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const Linea& l = lineas[i];
        // Lines are normalized before comparing, so names written in Windows-1252 or in UTF-8 both
        // match.
        const Contenido c = Analiza(Cp1252::Normaliza(texto.substr(l.inicio, l.fin - l.inicio)));
        if (c.tipo == Contenido::Tipo::Seccion) {
            if (dentro) {
                break; // only the first section of that name counts
            }
            if (IgualSinMayusculas(c.nombre, seccion)) {
                dentro = true;
                u.seccion = u.finSeccion = static_cast<long>(i);
            }
            continue;
        }
        if (!dentro) {
            continue;
        }
        if (!Recorta(texto.substr(l.inicio, l.fin - l.inicio)).empty()) {
            u.finSeccion = static_cast<long>(i);
        }
        // Only the first key of that name in the section counts. Later duplicates are neither read
        // nor rewritten.
        if (u.clave < 0 && c.tipo == Contenido::Tipo::Clave &&
            IgualSinMayusculas(c.nombre, clave)) {
            u.clave = static_cast<long>(i);
        }
    }
    return u;
}

// Outside Windows, backslashes become slashes, so kConfig names config.ini in the working folder
// there too.
std::string NormalizaRuta(std::string ruta) {
    if (!Plataforma::kWindows) {
        std::replace(ruta.begin(), ruta.end(), '\\', '/');
    }
    return ruta;
}

} // namespace

TIni::TIni(std::string ruta) : ruta_(NormalizaRuta(std::move(ruta))) {}

bool TIni::Lee(std::string& contenido) const {
    contenido.clear();
    std::error_code ec;
    const auto estado = fs::status(ruta_, ec);
    // With the file absent, SetEntry goes on to create it, starting with the requested section.
    if (!fs::exists(estado)) {
        return true; // a missing file is an empty one
    }
    if (fs::is_directory(estado)) {
        error_ = ArchivoSeguro::Motivo(EISDIR);
        return false;
    }
    // Binary mode keeps the CR bytes, which Lineas and SetEntry's line-end detection depend on.
    std::ifstream archivo(ruta_, std::ios::binary);
    if (!archivo) {
        error_ = ArchivoSeguro::Motivo(errno);
        return false;
    }
    std::ostringstream todo;
    todo << archivo.rdbuf();
    contenido = todo.str();
    return true;
}

std::string TIni::GetEntry(const std::string& seccion, const std::string& clave,
                           const std::string& omision) const {
    error_.clear();
    std::string bruto;
    if (!Lee(bruto)) {
        return omision;
    }
    // A leading byte-order mark is skipped for parsing but stays in the bytes, so SetEntry writes
    // it back.
    const std::size_t desde = bruto.compare(0, kBom.size(), kBom) == 0 ? kBom.size() : 0;
    const std::vector<Linea> lineas = Lineas(bruto, desde);
    const Ubicacion u = Busca(bruto, lineas, seccion, clave);
    if (u.clave < 0) {
        return omision;
    }
    const Linea& l = lineas[static_cast<std::size_t>(u.clave)];
    const Contenido c = Analiza(Cp1252::Normaliza(bruto.substr(l.inicio, l.fin - l.inicio)));
    // The value is parsed again from the raw line, then unquoted and capped at kLargoMaximo
    // characters.
    return Limita(SinComillas(c.valor));
}

bool TIni::SetEntry(const std::string& seccion, const std::string& clave,
                    const std::string& valor) {
    error_.clear();
    // Read, change and replace under the lock, so that no other program's write is lost.
    const CerrojoArchivo cerrojo(ruta_);
    if (!cerrojo.Tomado()) {
        error_ = cerrojo.Error();
        return false;
    }
    std::string bruto;
    if (!Lee(bruto)) {
        return false;
    }
    const std::size_t desde = bruto.compare(0, kBom.size(), kBom) == 0 ? kBom.size() : 0;
    const std::vector<Linea> lineas = Lineas(bruto, desde);
    const Ubicacion u = Busca(bruto, lineas, seccion, clave);

    // New lines follow the file's own line ends and, in a Windows-1252 file, its code page.
    std::string fin = Plataforma::kWindows ? "\r\n" : "\n";
    // The first line's own terminator sets the style: a CRLF file gets CRLF on new lines. A file
    // whose only line has no terminator keeps the platform default.
    if (!lineas.empty()) {
        const Linea& primera = lineas.front();
        if (primera.siguiente > primera.fin) {
            fin = bruto.substr(primera.fin, primera.siguiente - primera.fin);
        }
    }
    // Bytes after the mark that are not valid UTF-8 mark the file as Windows-1252. New text is
    // then converted to that code page when DesdeUtf8 succeeds, and written as given otherwise.
    const bool esCp1252 = !Cp1252::EsUtf8(bruto.substr(desde));
    auto codifica = [esCp1252](const std::string& texto) {
        std::string limpio = texto;
        // CR and LF become spaces, so a value can never split into two lines and add a key or
        // section of its own.
        std::replace(limpio.begin(), limpio.end(), '\r', ' ');
        std::replace(limpio.begin(), limpio.end(), '\n', ' ');
        std::string bytes;
        if (esCp1252 && Cp1252::DesdeUtf8(limpio, bytes)) {
            return bytes;
        }
        return limpio;
    };

    std::string nuevo;
    if (u.clave >= 0) {
        const Linea& l = lineas[static_cast<std::size_t>(u.clave)];
        const std::string linea = bruto.substr(l.inicio, l.fin - l.inicio);
        const std::size_t igual = linea.find('=');
        // The key keeps its original spelling, but its leading blanks and the blanks around '='
        // are dropped. Example: "  Port = 80\r\n" set to 81 becomes "Port=81\r\n", and the line
        // end after fin is kept.
        std::string nombre = linea.substr(0, igual);
        nombre.erase(0, nombre.find_first_not_of(" \t"));
        nombre.erase(nombre.find_last_not_of(" \t") + 1);
        nuevo = bruto.substr(0, l.inicio) + nombre + "=" + codifica(valor) + bruto.substr(l.fin);
    } else if (u.seccion >= 0) {
        const Linea& l = lineas[static_cast<std::size_t>(u.finSeccion)];
        const std::string linea = codifica(clave + "=" + valor);
        if (l.siguiente > l.fin) {
            nuevo = bruto.substr(0, l.siguiente) + linea + fin + bruto.substr(l.siguiente);
        } else {
            // That line is the file's last and has no line end, so one is added before the new
            // line as well as after it.
            nuevo = bruto + fin + linea + fin;
        }
    } else {
        nuevo = bruto;
        // Neither the section nor the key exists, so a new section is added at the end. An
        // unterminated last line is closed first, and an empty or mark-only file gets no leading
        // line end.
        if (nuevo.size() > desde && nuevo.back() != '\n') {
            nuevo += fin;
        }
        nuevo += codifica("[" + seccion + "]") + fin + codifica(clave + "=" + valor) + fin;
    }

    std::string motivo;
    // The file is replaced whole; on failure motivo carries the reason into error_.
    if (!ArchivoSeguro::Reemplaza(ruta_, nuevo, motivo)) {
        error_ = motivo;
        return false;
    }
    return true;
}

bool TIni::Guarda(const std::string& seccion, const std::string& clave, const std::string& valor) {
    if (!SetEntry(seccion, clave, valor)) {
        return false;
    }
    std::string esperado = valor;
    std::replace(esperado.begin(), esperado.end(), '\r', ' ');
    std::replace(esperado.begin(), esperado.end(), '\n', ' ');
    // Builds what a read should return by applying the same steps as SetEntry and GetEntry: CR and
    // LF to spaces, trimming, unquoting and the length cap. Example: ' "x" ' is expected back as
    // x.
    esperado = Limita(SinComillas(Recorta(esperado)));
    const std::string leido = GetEntry(seccion, clave, "");
    // GetEntry cleared error_ and sets it only when the read-back itself failed.
    if (!error_.empty()) {
        return false;
    }
    if (leido != esperado) {
        error_ = "se volvió a leer \"" + leido + "\" en lugar de lo escrito";
        return false;
    }
    return true;
}
