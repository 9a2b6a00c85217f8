/*
 * Parses a report file line by line into a DefinicionReporte and checks it before anything runs.
 * DesdeTexto splits the text into lines and passes each one to Lector::Linea, which tracks the
 * current section. Query sections gather raw lines, [columnas] and [parametros] parse their own
 * syntax, and the other sections take "clave = valor" pairs. Every per-body section writes to the
 * last body, so sections that follow a [subreporte] fill the body it added. Termina runs once at
 * the end for the checks that need the whole file: list formats, the title, queries, columns, and
 * that each query only reads. Every failure throws ErrorReporte naming the file and a line.
 */
#include "reports/motor/DefinicionReporte.h"

#include "base/Cadena.h"
#include "data/ConsultaDeLectura.h"
#include "reports/motor/ErrorReporte.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Letters without accents, lower case, so that "Alineación" and "alineacion" are one word.
std::string Palabra(const std::string& s) {
    // Cadena::Llave runs first, then accented vowels are replaced. The search resumes at the same
    // p, which now holds the plain letter.
    std::string r = Cadena::Llave(s);
    const std::pair<const char*, const char*> acentos[] = {
        {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"},
        {"Á", "a"}, {"É", "e"}, {"Í", "i"}, {"Ó", "o"}, {"Ú", "u"}};
    for (const auto& [con, sin] : acentos) {
        for (auto p = r.find(con); p != std::string::npos; p = r.find(con, p)) {
            r.replace(p, std::string(con).size(), sin);
        }
    }
    return r;
}

// Splits on '|' and trims each part. getline yields no empty token after a final '|', so one is
// added: "a | b |" gives "a", "b" and "", while "a | b" gives two parts and an empty line gives
// none.
std::vector<std::string> Partes(const std::string& linea) {
    std::vector<std::string> partes;
    std::string parte;
    std::istringstream in(linea);
    while (std::getline(in, parte, '|')) {
        partes.push_back(Cadena::Recorta(parte));
    }
    if (!linea.empty() && linea.back() == '|') {
        partes.emplace_back();
    }
    return partes;
}

// More would not leave room for rows on the smallest pages.
constexpr std::size_t kLineasEncabezado = 5;

// Holds the section being read and writes directly into the definition it was given. Formats that
// may name lists are kept with their line numbers for Termina.
class Lector {
public:
    Lector(const std::string& archivo, DefinicionReporte& d) : archivo_(archivo), d_(d) {}

    [[noreturn]] void Falla(int linea, const std::string& que) const {
        throw ErrorReporte("El archivo de reporte \"" + archivo_ +
                           "\" tiene un error en la línea " + std::to_string(linea) + ": " + que);
    }

    void Linea(int n, const std::string& cruda) {
        const std::string linea = Cadena::Recorta(cruda);
        // Comment lines are dropped everywhere, queries included, before the section decides what
        // to do with the line.
        if (!linea.empty() && linea.front() == '#') {
            return;
        }
        // A section needs at least one character between its brackets, so "[]" is not a section
        // header.
        if (linea.size() > 2 && linea.front() == '[' && linea.back() == ']') {
            Seccion(n, Cadena::Recorta(linea.substr(1, linea.size() - 2)));
            return;
        }
        // Query sections keep the raw, untrimmed line. Blank lines before the first text are
        // dropped, and the query's start line is its first non-blank line. Blank lines after that
        // are kept.
        if (seccion_ == "consulta" || seccion_ == "empresa" || seccion_ == "lista") {
            auto [destino, lineaDestino] = Consulta();
            if (destino.empty() && !linea.empty()) {
                lineaDestino = n;
            }
            if (!destino.empty() || !linea.empty()) {
                destino += cruda;
                destino += '\n';
            }
            return;
        }
        if (linea.empty()) {
            return;
        }
        // A non-blank line before any section header is an error.
        if (seccion_.empty()) {
            Falla(n, "el texto \"" + linea + "\" está fuera de toda sección.");
        }
        if (seccion_ == "columnas") {
            Columna(n, linea);
        } else if (seccion_ == "parametros") {
            Parametro(n, linea);
        } else {
            Clave(n, linea);
        }
    }

    // lineas_ must be set first. A check about something missing has no line of its own, so it
    // reports the file's last line.
    void Termina() {
        // Lists may be declared after the columns that name them.
        for (const auto& pendiente : formatosDeLista_) {
            const std::string& formato = pendiente.second;
            if (std::none_of(
                    d_.listas.begin(), d_.listas.end(),
                    [&](const DefinicionReporte::Lista& l) { return l.nombre == formato; })) {
                Falla(pendiente.first,
                      "el formato \"" + formato +
                          "\" no existe (texto, numero, fecha, hora, dias, sino o el "
                          "nombre de una [lista ...]).");
            }
        }
        if (d_.titulo.empty()) {
            Falla(lineas_, "falta el título del reporte (titulo = ... en la sección [reporte]).");
        }
        // Every body, the report and each sub-report, needs a non-blank query and at least one
        // column. Queries are trimmed before they are checked and stored.
        for (DefinicionReporte::Cuerpo& c : d_.cuerpos) {
            c.consulta = Cadena::Recorta(c.consulta);
            const std::string quien =
                c.nombre.empty() ? "el reporte" : "el subreporte \"" + c.nombre + "\"";
            if (c.consulta.empty()) {
                Falla(lineas_, quien + " no tiene consulta (sección [consulta]).");
            }
            if (c.columnas.empty()) {
                Falla(lineas_, quien + " no tiene columnas (sección [columnas]).");
            }
            SoloLectura(c.consulta, c.lineaConsulta);
        }
        // The company query is optional, and only a present one is checked.
        d_.consultaEmpresa = Cadena::Recorta(d_.consultaEmpresa);
        if (!d_.consultaEmpresa.empty()) {
            SoloLectura(d_.consultaEmpresa, d_.lineaEmpresa);
        }
        for (DefinicionReporte::Lista& l : d_.listas) {
            l.consulta = Cadena::Recorta(l.consulta);
            if (l.consulta.empty()) {
                Falla(lineas_, "la lista \"" + l.nombre + "\" no tiene consulta.");
            }
            SoloLectura(l.consulta, l.lineaConsulta);
        }
    }

    // Anyone who can write to the reports folder could otherwise change the database.
    void SoloLectura(const std::string& consulta, int linea) const {
        // ConsultaDeLectura::Es fills motivo when it refuses a query. The error points at the
        // query's first line.
        std::string motivo;
        if (!ConsultaDeLectura::Es(consulta, motivo)) {
            Falla(linea, motivo + ".");
        }
    }

    int lineas_ = 0;

private:
    // The query being read and where it starts.
    std::pair<std::string&, int&> Consulta() {
        // Returns references to the text and start line of the current section's query: the
        // company query, the last list declared, or the last body's query. This is why a
        // [consulta] after a [subreporte] fills that sub-report.
        if (seccion_ == "empresa") {
            return {d_.consultaEmpresa, d_.lineaEmpresa};
        }
        if (seccion_ == "lista") {
            return {d_.listas.back().consulta, d_.listas.back().lineaConsulta};
        }
        return {d_.cuerpos.back().consulta, d_.cuerpos.back().lineaConsulta};
    }

    // "[lista empresas]": a section that carries a name after its word.
    static bool Nombrada(const std::string& seccion, const std::string& palabra) {
        // rfind from 0 tests the prefix, and a space or tab must follow it, so "listas" or a bare
        // "lista" does not match.
        const std::size_t n = palabra.size();
        return seccion.rfind(palabra, 0) == 0 && seccion.size() > n &&
               (seccion[n] == ' ' || seccion[n] == '\t');
    }

    void Seccion(int n, const std::string& nombre) {
        // Section names are compared in Palabra's form, so [Parámetros] and [parametros] are the
        // same section.
        const std::string p = Palabra(nombre);
        if (Nombrada(p, "lista")) {
            // The list name comes from the normalized text. It is therefore stored in the
            // lower-case, accent-free form that formats are compared in.
            const std::string lista = Cadena::Recorta(p.substr(5));
            // cuerpos holds only the report until the first [subreporte], so more than one body
            // means a sub-report has begun.
            if (d_.cuerpos.size() > 1) {
                Falla(n, "la sección [" + nombre + "] debe ir antes de los subreportes.");
            }
            for (const auto& l : d_.listas) {
                if (l.nombre == lista) {
                    Falla(n, "la lista \"" + lista + "\" está dos veces.");
                }
            }
            d_.listas.push_back({lista, {}, 0});
            seccion_ = "lista";
            return;
        }
        if (Nombrada(p, "subreporte")) {
            // Unlike a list name, the sub-report name keeps its original case and accents;
            // duplicates are compared case aside.
            const std::string sub = Cadena::Recorta(nombre.substr(10));
            for (const auto& c : d_.cuerpos) {
                if (Cadena::Minusculas(c.nombre) == Cadena::Minusculas(sub)) {
                    Falla(n, "el subreporte \"" + sub + "\" está dos veces.");
                }
            }
            DefinicionReporte::Cuerpo cuerpo;
            cuerpo.nombre = sub;
            d_.cuerpos.push_back(std::move(cuerpo));
            seccion_ = "subreporte";
            return;
        }
        static const char* const conocidas[] = {"reporte",  "parametros", "empresa", "consulta",
                                                "columnas", "grupo",      "total"};
        if (std::find_if(std::begin(conocidas), std::end(conocidas),
                         [&](const char* c) { return p == c; }) == std::end(conocidas)) {
            Falla(n, "la sección [" + nombre + "] no existe.");
        }
        // Report-wide sections are refused after a sub-report. Per-body ones such as [consulta] or
        // [grupo] are still allowed and apply to the last sub-report.
        const bool delReporte = p == "reporte" || p == "parametros" || p == "empresa";
        if (delReporte && d_.cuerpos.size() > 1) {
            Falla(n, "la sección [" + nombre + "] debe ir antes de los subreportes.");
        }
        if (p == "grupo") {
            // Each [grupo] adds a new innermost level to the current body, and the keys that
            // follow fill it.
            d_.cuerpos.back().grupos.emplace_back();
        }
        seccion_ = p;
    }

    void Clave(int n, const std::string& linea) {
        const auto igual = linea.find('=');
        if (igual == std::string::npos) {
            Falla(n, "se esperaba \"clave = valor\" y se encontró \"" + linea + "\".");
        }
        // Keys go through Palabra and values are trimmed. An unknown key in a section is an error,
        // not ignored. In [reporte], sin_datos sets the report's own body, which is the last body
        // because [reporte] cannot follow a sub-report.
        const std::string clave = Palabra(linea.substr(0, igual));
        const std::string valor = Cadena::Recorta(linea.substr(igual + 1));
        DefinicionReporte::Cuerpo& cuerpo = d_.cuerpos.back();
        if (seccion_ == "reporte") {
            if (clave == "titulo") {
                d_.titulo = valor;
            } else if (clave == "orientacion") {
                const std::string o = Palabra(valor);
                if (o != "vertical" && o != "horizontal") {
                    Falla(n, "la orientación debe ser vertical u horizontal.");
                }
                d_.horizontal = o == "horizontal";
            } else if (clave == "papel") {
                const std::string p = Palabra(valor);
                if (p == "carta") {
                    d_.papel = DefinicionReporte::Papel::Carta;
                } else if (p == "oficio") {
                    d_.papel = DefinicionReporte::Papel::Oficio;
                } else if (p == "a4") {
                    d_.papel = DefinicionReporte::Papel::A4;
                } else {
                    Falla(n, "el papel debe ser carta, oficio o a4.");
                }
            } else if (clave == "letra") {
                char* fin = nullptr;
                const double letra = std::strtod(valor.c_str(), &fin);
                // The whole value must be a number, so "9pt" and an empty value fail; 5 and 16
                // themselves are accepted.
                if (fin == valor.c_str() || *fin != '\0' || letra < 5 || letra > 16) {
                    Falla(n, "la letra debe ser un tamaño en puntos entre 5 y 16.");
                }
                d_.letra = letra;
            } else if (clave == "sin_datos") {
                cuerpo.sinDatos = valor;
            } else {
                Falla(n, "la clave \"" + clave + "\" no existe en la sección [reporte].");
            }
        } else if (seccion_ == "subreporte") {
            if (clave == "titulo") {
                cuerpo.titulo = valor;
            } else if (clave == "sin_datos") {
                cuerpo.sinDatos = valor;
            } else {
                Falla(n, "la clave \"" + clave + "\" no existe en la sección [subreporte].");
            }
        } else if (seccion_ == "grupo") {
            DefinicionReporte::Grupo& g = cuerpo.grupos.back();
            if (clave == "campo") {
                g.campo = valor;
            } else if (clave == "formato") {
                g.formato = Formato(n, valor);
            } else if (clave == "encabezado") {
                // Each encabezado line of the section is one more line of the heading.
                if (g.encabezado.size() == kLineasEncabezado) {
                    Falla(n, "un grupo tiene a lo más " + std::to_string(kLineasEncabezado) +
                                 " líneas de encabezado.");
                }
                g.encabezado.push_back(Marcas(n, valor));
            } else if (clave == "pie") {
                g.pie = Marcas(n, valor);
            } else {
                Falla(n, "la clave \"" + clave + "\" no existe en la sección [grupo].");
            }
        } else if (seccion_ == "total") {
            // [total] takes only the texto key.
            if (clave != "texto") {
                Falla(n, "la clave \"" + clave + "\" no existe en la sección [total].");
            }
            cuerpo.total = valor;
        }
    }

    // Any other word must name a list, which Termina checks.
    std::string Formato(int n, const std::string& valor) {
        std::string f = Palabra(valor);
        // An empty or engine format passes at once. Any other word is recorded with its line and
        // returned as is.
        if (!DefinicionReporte::FormatoValido(f)) {
            formatosDeLista_.emplace_back(n, f);
        }
        return f;
    }

    // A heading or foot text with the format of each {campo:formato} marker checked and
    // written as the engine compares formats.
    std::string Marcas(int n, const std::string& texto) {
        // Only markers with ':' are rewritten: "{Fecha:Fecha}" becomes "{Fecha:fecha}", with the
        // field trimmed and the format in Palabra's form. Markers without a format and text
        // outside braces are copied unchanged, and a '{' with no '}' leaves the rest as text.
        std::string r;
        std::size_t pos = 0;
        while (pos < texto.size()) {
            const auto abre = texto.find('{', pos);
            const auto cierra = abre == std::string::npos ? abre : texto.find('}', abre);
            if (cierra == std::string::npos) {
                r += texto.substr(pos);
                break;
            }
            std::string marca = texto.substr(abre + 1, cierra - abre - 1);
            if (const auto dos = marca.find(':'); dos != std::string::npos) {
                const std::string campo = Cadena::Recorta(marca.substr(0, dos));
                const std::string c = Cadena::Minusculas(campo);
                // {valor} and {cuenta} are not fields, so a format on either one is refused.
                if (c == "valor" || c == "cuenta") {
                    Falla(n, "{" + campo + "} no lleva formato.");
                }
                const std::string formato = Formato(n, marca.substr(dos + 1));
                marca = campo;
                marca.append(":").append(formato);
            }
            r.append(texto, pos, abre - pos).append("{").append(marca).append("}");
            pos = cierra + 1;
        }
        return r;
    }

    void Columna(int n, const std::string& linea) {
        const std::vector<std::string> p = Partes(linea);
        // Needs three to five parts and a non-empty field, so "clave | Clave | 12" is the shortest
        // valid column. Alignment and format may be left out or left empty, and alignment then
        // stays left.
        if (p.size() < 3 || p.size() > 5 || p[0].empty()) {
            Falla(n, "una columna se escribe \"campo | encabezado | ancho | alineación | "
                     "formato\" (los dos últimos pueden faltar).");
        }
        DefinicionReporte::Columna c;
        c.campo = p[0];
        c.encabezado = p[1];
        char* fin = nullptr;
        c.ancho = std::strtod(p[2].c_str(), &fin);
        // The width must be a number as a whole and greater than zero, so "12cm", "0" and "" fail.
        if (fin == p[2].c_str() || *fin != '\0' || c.ancho <= 0) {
            Falla(n, "el ancho de la columna \"" + p[1] + "\" debe ser un número mayor que cero.");
        }
        if (p.size() > 3 && !p[3].empty()) {
            const std::string a = Palabra(p[3]);
            if (a == "izquierda") {
                c.alineacion = DefinicionReporte::Alineacion::Izquierda;
            } else if (a == "derecha") {
                c.alineacion = DefinicionReporte::Alineacion::Derecha;
            } else if (a == "centro") {
                c.alineacion = DefinicionReporte::Alineacion::Centro;
            } else {
                Falla(n, "la alineación debe ser izquierda, derecha o centro.");
            }
        }
        if (p.size() > 4 && !p[4].empty()) {
            c.formato = Formato(n, p[4]);
        }
        d_.cuerpos.back().columnas.push_back(std::move(c));
    }

    void Parametro(int n, const std::string& linea) {
        const auto igual = linea.find('=');
        if (igual == std::string::npos) {
            Falla(n, "un parámetro se escribe \"nombre = tipo | etiqueta | texto para todos\".");
        }
        DefinicionReporte::Parametro par;
        // The name is normalized with Cadena::Llave and must then hold only letters, digits and _.
        // The type is checked before the name.
        par.nombre = Cadena::Llave(linea.substr(0, igual));
        const std::vector<std::string> p = Partes(linea.substr(igual + 1));
        const std::string tipo = p.empty() ? "" : Palabra(p[0]);
        if (tipo == "numero") {
            par.tipo = DefinicionReporte::Tipo::Numero;
        } else if (tipo == "texto") {
            par.tipo = DefinicionReporte::Tipo::Texto;
        } else if (tipo == "fecha") {
            par.tipo = DefinicionReporte::Tipo::Fecha;
        } else {
            Falla(n,
                  "el tipo del parámetro \"" + par.nombre + "\" debe ser numero, texto o fecha.");
        }
        if (par.nombre.empty() ||
            !std::all_of(par.nombre.begin(), par.nombre.end(),
                         [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
            Falla(n, "el nombre de parámetro \"" + par.nombre +
                         "\" solo puede tener letras sin acento, cifras y _.");
        }
        // BuscaParametro lowercases the name it looks for, so a name repeated in another case
        // counts as a duplicate.
        if (d_.BuscaParametro(par.nombre)) {
            Falla(n, "el parámetro \"" + par.nombre + "\" está dos veces.");
        }
        par.etiqueta = p.size() > 1 ? p[1] : "";
        par.todos = p.size() > 2 && !p[2].empty() ? p[2] : "Todos";
        d_.parametros.push_back(std::move(par));
    }

    std::string archivo_;
    DefinicionReporte& d_;
    std::string seccion_;
    std::vector<std::pair<int, std::string>> formatosDeLista_; // line and format
};

} // namespace

bool DefinicionReporte::FormatoValido(const std::string& formato) {
    // An empty format counts as valid, as when a column gives no format.
    return formato.empty() || formato == "texto" || formato == "numero" || formato == "fecha" ||
           formato == "hora" || formato == "dias" || formato == "sino";
}

const DefinicionReporte::Parametro*
DefinicionReporte::BuscaParametro(const std::string& nombre) const {
    // Stored names are lower case, so the search lowercases its argument.
    const std::string buscado = Cadena::Minusculas(nombre);
    for (const Parametro& p : parametros) {
        if (p.nombre == buscado) {
            return &p;
        }
    }
    return nullptr;
}

DefinicionReporte DefinicionReporte::DesdeTexto(const std::string& texto,
                                                const std::string& archivo) {
    DefinicionReporte d;
    d.archivo = archivo;
    // The report's own body exists before any line is read, so sections before the first
    // [subreporte] write into it.
    d.cuerpos.emplace_back();
    Lector lector(archivo, d);
    std::istringstream in(texto);
    std::string linea;
    int n = 0;
    while (std::getline(in, linea)) {
        ++n;
        // A three-byte marker at the very start of the file is dropped. A trailing carriage return
        // on each line is also removed, since Lee reads the file in binary.
        if (n == 1 && linea.rfind("\xEF\xBB\xBF", 0) == 0) {
            linea.erase(0, 3);
        }
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        lector.Linea(n, linea);
    }
    // Termina uses this total line count when it reports things missing from the file.
    lector.lineas_ = n;
    lector.Termina();
    return d;
}

DefinicionReporte DefinicionReporte::Lee(const std::string& ruta) {
    // Paths come as the program names them, with "\" between folders.
    std::string local = ruta;
    // Backslashes become '/' before the file is opened, and only the file name goes into the
    // messages.
    std::replace(local.begin(), local.end(), '\\', '/');
    const std::string nombre = std::filesystem::path(local).filename().string();
    std::ifstream in(local, std::ios::binary);
    if (!in) {
        throw ErrorReporte("No se encontró el archivo de reporte \"" + ruta +
                           "\". Revise que la carpeta Reportes del directorio de trabajo "
                           "contenga \"" +
                           nombre + "\".");
    }
    std::ostringstream texto;
    // The whole file is read into memory and parsed as text, so DesdeTexto gets the same input as
    // a caller that already holds the text.
    texto << in.rdbuf();
    return DesdeTexto(texto.str(), nombre);
}
