/*
 * Rewrites an SQL Server style statement for the embedded engine. It splits the statement into
 * tokens and copies them through, changing only names, N-prefixed literals and getdate()
 * arithmetic. getdate() ± n becomes nested rz_masdias calls, and sysdatabases and sysobjects
 * become inline VALUES subqueries built from the Catalogo. Names qualified with dbo or a database
 * are shortened or mapped to the catalog's schema. An INSERT ... VALUES without a column list gets
 * the table's insertable columns. Traduccion holds the tokens, a limit that bounds each nested
 * translation, and a depth counter.
 */
#include "data/TraductorSql.h"

#include "base/Cadena.h"
#include "data/ErrorBD.h"
#include "data/Sql.h"

#include <algorithm>
#include <cctype>

namespace {

// Joining every token's texto gives back the original statement exactly. For strings, nombre holds
// the content without quotes and with doubled quotes undone.
struct Token {
    enum class Tipo { Blanco, Comentario, Cadena, Nombre, Delimitado, Numero, Simbolo };
    Tipo tipo;
    std::string texto;  // as written
    std::string nombre; // names: without brackets or quotes
};

using Tipo = Token::Tipo;

// '@', '#' and bytes from 0x80 can start a name, so "@x", "#t" and UTF-8 names each read as one
// token.
bool EsLetra(unsigned char c) {
    return std::isalpha(c) || c == '_' || c == '@' || c == '#' || c >= 0x80;
}
bool EsDeNombre(unsigned char c) {
    return EsLetra(c) || std::isdigit(c) || c == '$';
}

// b must already be in lower case; only a is lowered.
bool Igual(const std::string& a, const char* b) {
    return Cadena::Minusculas(a) == b;
}

// Reads text up to the closing `cierre`, a doubled one standing for itself.
std::size_t HastaCierre(const std::string& s, std::size_t pos, char cierre, std::string& dentro) {
    while (pos < s.size()) {
        if (s[pos] == cierre) {
            if (pos + 1 < s.size() && s[pos + 1] == cierre) {
                dentro += cierre;
                pos += 2;
                continue;
            }
            return pos + 1;
        }
        dentro += s[pos++];
    }
    return pos;
}

std::vector<Token> Separa(const std::string& s) {
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t inicio = pos;
        const auto c = static_cast<unsigned char>(s[pos]);
        Token t{Tipo::Simbolo, {}, {}};
        if (std::isspace(c)) {
            t.tipo = Tipo::Blanco;
            while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos]))) {
                ++pos;
            }
        } else if (c == '-' && pos + 1 < s.size() && s[pos + 1] == '-') {
            t.tipo = Tipo::Comentario;
            pos = s.find('\n', pos);
            pos = pos == std::string::npos ? s.size() : pos;
        } else if (c == '/' && pos + 1 < s.size() && s[pos + 1] == '*') {
            t.tipo = Tipo::Comentario;
            pos = s.find("*/", pos + 2);
            pos = pos == std::string::npos ? s.size() : pos + 2;
        } else if (c == '\'') {
            t.tipo = Tipo::Cadena;
            // Quoted strings also keep their unescaped content in nombre, though they are not
            // names.
            pos = HastaCierre(s, pos + 1, '\'', t.nombre);
        } else if (c == '[') {
            t.tipo = Tipo::Delimitado;
            pos = HastaCierre(s, pos + 1, ']', t.nombre);
        } else if (c == '"') {
            t.tipo = Tipo::Delimitado;
            pos = HastaCierre(s, pos + 1, '"', t.nombre);
        } else if (EsLetra(c)) {
            t.tipo = Tipo::Nombre;
            while (pos < s.size() && EsDeNombre(static_cast<unsigned char>(s[pos]))) {
                ++pos;
            }
            t.nombre = s.substr(inicio, pos - inicio);
        } else if (std::isdigit(c) || (c == '.' && pos + 1 < s.size() &&
                                       std::isdigit(static_cast<unsigned char>(s[pos + 1])))) {
            // Digits and dots in any order form one number, so "1.2.3" is one token. An exponent
            // is taken only when digits follow it: "1e5" takes it, while in "1e" the e becomes a
            // separate name.
            t.tipo = Tipo::Numero;
            while (pos < s.size() &&
                   (std::isdigit(static_cast<unsigned char>(s[pos])) || s[pos] == '.')) {
                ++pos;
            }
            if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
                std::size_t p = pos + 1;
                if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
                    ++p;
                }
                if (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
                    pos = p;
                    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                        ++pos;
                    }
                }
            }
        } else {
            // Any other byte is a one-byte Simbolo, including each character of an operator such
            // as "<=".
            ++pos;
        }
        t.texto = s.substr(inicio, pos - inicio);
        tokens.push_back(std::move(t));
    }
    return tokens;
}

bool EsNombre(const Token& t) {
    return t.tipo == Tipo::Nombre || t.tipo == Tipo::Delimitado;
}
bool EsSimbolo(const Token& t, char c) {
    return t.tipo == Tipo::Simbolo && t.texto[0] == c;
}

// A dotted name: its parts and the tokens it spans.
struct NombrePunteado {
    // Example: "db..T" gives the parts [db, nullptr, T].
    std::vector<const Token*> partes; // an empty part (db..T) is nullptr
    std::size_t fin = 0;              // one past its last token
};

// Built once for one statement. catalogo_ is a reference, so the catalog must outlive the object,
// which the temporary made in Traduce ensures.
class Traduccion {
public:
    Traduccion(const std::string& sql, TraductorSql::Catalogo& catalogo)
        : tokens_(Separa(sql)), catalogo_(catalogo), limite_(tokens_.size()) {}

    // BuscaInsercion must run first, because Nombre checks insercion_ while copying the table
    // name.
    std::string Resultado() {
        BuscaInsercion();
        return Tramo(0, tokens_.size());
    }

private:
    // Translates the tokens [desde, hasta), looking no further: a getdate() operand is
    // translated like the rest, but must not reach past its own end.
    std::string Tramo(std::size_t desde, std::size_t hasta) {
        // Each nested getdate() operand is one level deeper: bounded, so that no statement
        // can exhaust the stack or take quadratic time.
        if (++profundidad_ > kProfundidadMaxima) {
            throw ErrorBD("Execute", "La sentencia anida demasiadas expresiones con getdate().");
        }
        // The outer limit is saved and restored, so that after a nested operand the enclosing loop
        // and its lookahead again reach their own end.
        const std::size_t anterior = limite_;
        limite_ = hasta;
        std::string salida;
        std::size_t i = desde;
        while (i < limite_) {
            const Token& t = tokens_[i];
            // Only a name that is exactly n, in either case, directly followed by a string with no
            // blank between them is dropped.
            if (t.tipo == Tipo::Nombre && Igual(t.nombre, "n") && i + 1 < limite_ &&
                tokens_[i + 1].tipo == Tipo::Cadena) {
                // N'text': the engine's texts are all Unicode. 'a'N'b' must not become the
                // single literal 'a''b'.
                if (!salida.empty() && salida.back() == '\'') {
                    salida += ' ';
                }
                ++i;
                continue;
            }
            // A name can take several tokens (its dotted parts, or a whole getdate() expression),
            // so Nombre returns where to continue.
            if (EsNombre(t)) {
                i = Nombre(i, salida);
                continue;
            }
            salida += t.texto;
            ++i;
        }
        limite_ = anterior;
        --profundidad_;
        return salida;
    }

    // Returns limite_ when only blanks and comments remain, so every use must check the index
    // against the limit; EsSimboloEn does.
    std::size_t Siguiente(std::size_t i) const {
        while (i < limite_ &&
               (tokens_[i].tipo == Tipo::Blanco || tokens_[i].tipo == Tipo::Comentario)) {
            ++i;
        }
        return i;
    }

    bool EsSimboloEn(std::size_t i, char c) const {
        return i < limite_ && EsSimbolo(tokens_[i], c);
    }

    // Parts must be joined by dots with no blanks between them. A trailing dot is left out: "t.*"
    // yields [t] with fin at the dot, and ".*" is then copied as symbols.
    NombrePunteado LeeNombre(std::size_t i) const {
        NombrePunteado c;
        c.partes.push_back(&tokens_[i]);
        std::size_t j = i + 1;
        while (EsSimboloEn(j, '.')) {
            if (j + 1 < limite_ && EsNombre(tokens_[j + 1])) {
                c.partes.push_back(&tokens_[j + 1]);
                j += 2;
            } else if (EsSimboloEn(j + 1, '.')) {
                c.partes.push_back(nullptr);
                j += 1;
            } else {
                break;
            }
        }
        c.fin = j;
        return c;
    }

    // insert [into] T values (...): remember where T stands.
    void BuscaInsercion() {
        // It uses tokens_.size() rather than limite_; the two are equal because this runs before
        // any Tramo.
        std::size_t i = Siguiente(0);
        if (i >= tokens_.size() || tokens_[i].tipo != Tipo::Nombre ||
            !Igual(tokens_[i].nombre, "insert")) {
            return;
        }
        i = Siguiente(i + 1);
        if (i < tokens_.size() && tokens_[i].tipo == Tipo::Nombre &&
            Igual(tokens_[i].nombre, "into")) {
            i = Siguiente(i + 1);
        }
        if (i >= tokens_.size() || !EsNombre(tokens_[i])) {
            return;
        }
        const NombrePunteado c = LeeNombre(i);
        const std::size_t k = Siguiente(c.fin);
        // Only "INSERT [INTO] T VALUES", with VALUES right after the name, is marked. A written
        // column list or a SELECT source leaves insercion_ unset.
        if (k < tokens_.size() && tokens_[k].tipo == Tipo::Nombre &&
            Igual(tokens_[k].nombre, "values")) {
            insercion_ = i;
        }
    }

    // Copies tokens as written. It is used to copy a name unchanged and to tell whether Nombre
    // changed it.
    std::string Texto(std::size_t desde, std::size_t hasta) const {
        std::string s;
        for (std::size_t i = desde; i < hasta; ++i) {
            s += tokens_[i].texto;
        }
        return s;
    }

    // One past the ')' that closes the '(' at `abre`. A statement that never closes it is
    // refused: the rest of it could not be told apart from the operand.
    std::size_t Cierre(std::size_t abre) const {
        // Counts nesting from the '(' at abre: "(a(b))" returns one past the last ')'. Parentheses
        // inside strings or comments are other token types and are not counted.
        int nivel = 0;
        for (std::size_t k = abre; k < limite_; ++k) {
            if (EsSimboloEn(k, '(')) {
                ++nivel;
            } else if (EsSimboloEn(k, ')') && --nivel == 0) {
                return k + 1;
            }
        }
        throw ErrorBD("Open", "Falta cerrar un paréntesis en la instrucción.");
    }

    // A number (signed or not), a name, a function call or a parenthesized expression at
    // `j`: one past its end, or `j` when none starts there.
    std::size_t FinPrimario(std::size_t j) const {
        // A sign counts only directly before a number token: "-3" is one primary, while "-x"
        // starts none.
        if ((EsSimboloEn(j, '-') || EsSimboloEn(j, '+')) && j + 1 < limite_ &&
            tokens_[j + 1].tipo == Tipo::Numero) {
            ++j;
        }
        if (j >= limite_) {
            return j;
        }
        if (tokens_[j].tipo == Tipo::Numero) {
            return j + 1;
        }
        if (EsNombre(tokens_[j])) {
            const std::size_t fin = LeeNombre(j).fin;
            const std::size_t abre = Siguiente(fin);
            // A name followed by '(' is a call and runs to its closing parenthesis, as in
            // "dateadd(d, 1, x)".
            return EsSimboloEn(abre, '(') ? Cierre(abre) : fin;
        }
        return EsSimboloEn(j, '(') ? Cierre(j) : j;
    }

    // The operand of + or - at `j`: a primary and whatever *, / and % bind to it first, so
    // that getdate() - 2 * 7 takes away fourteen days, not two.
    std::size_t FinOperando(std::size_t j) const {
        // Example: after "getdate() - 2 * 7", the primary 2 extends over "* 7". A '*' with no
        // valid primary after it ends the operand before the '*'.
        std::size_t fin = FinPrimario(j);
        if (fin == j) {
            return j;
        }
        for (;;) {
            const std::size_t op = Siguiente(fin);
            if (!EsSimboloEn(op, '*') && !EsSimboloEn(op, '/') && !EsSimboloEn(op, '%')) {
                return fin;
            }
            const std::size_t siguiente = Siguiente(op + 1);
            const std::size_t otro = FinPrimario(siguiente);
            if (otro == siguiente) {
                return fin;
            }
            fin = otro;
        }
    }

    // getdate() [+|- operand]...
    std::size_t FechaServidor(std::size_t i, std::string& salida) {
        // Trace: "getdate() + 1 - 2" becomes "rz_masdias(rz_masdias(getdate(), 1), -(2))". The
        // blanks around the operators are not copied.
        const std::size_t abre = Siguiente(i + 1);
        const std::size_t cierra = Siguiente(abre + 1);
        // Nombre already checked that '(' and ')' follow, so cierra lies within the limit.
        std::size_t fin = cierra + 1;
        std::string fecha = "getdate()";
        for (;;) {
            const std::size_t op = Siguiente(fin);
            if (!EsSimboloEn(op, '+') && !EsSimboloEn(op, '-')) {
                break;
            }
            const std::size_t j = Siguiente(op + 1);
            const std::size_t finOperando = FinOperando(j);
            if (finOperando == j) {
                break;
            }
            // Each operand is translated with Tramo, bounded to its own tokens, so names and a
            // nested getdate() inside it are rewritten too. That recursion is what
            // kProfundidadMaxima limits.
            const std::string operando = Tramo(j, finOperando);
            fecha = "rz_masdias(" + fecha + ", " +
                    (EsSimboloEn(op, '-') ? "-(" + operando + ")" : operando) + ")";
            fin = finOperando;
        }
        salida += fecha;
        return fin;
    }

    // Example with bases A and B: "(select column1 collate rz_ci as name, column2 as dbid from
    // (values ('A', 1), ('B', 2)))". dbid is only the position in Bases().
    std::string SubconsultaBases() const {
        std::string valores;
        int id = 0;
        for (const std::string& base : catalogo_.Bases()) {
            valores += (valores.empty() ? "(" : ", (") + Sql::Texto(base) + ", " +
                       std::to_string(++id) + ")";
        }
        return "(select column1 collate rz_ci as name, column2 as dbid from (values " + valores +
               "))";
    }

    // master gives a subquery with the same columns and no rows. The current base lists its own
    // tables and views from sqlite_master, skipping names that begin with "sqlite_"; the '!'
    // escapes the underscore, which LIKE would otherwise take as any character. Any other base
    // lists its Tablas as user tables, and uses the empty form when it has none.
    std::string SubconsultaObjetos(const std::string& base) {
        const std::string actual = catalogo_.BaseActual();
        if (Igual(base, "master")) {
            return "(select '' collate rz_ci as name, 'U' as xtype, 'U' as type where 0)";
        }
        if (Cadena::Minusculas(base) == Cadena::Minusculas(actual)) {
            return "(select name collate rz_ci as name, case type when 'view' then 'V' else 'U' "
                   "end as xtype, case type when 'view' then 'V' else 'U' end as type "
                   "from main.sqlite_master where type in ('table', 'view') "
                   "and name not like 'sqlite!_%' escape '!')";
        }
        std::string valores;
        for (const std::string& tabla : catalogo_.Tablas(base)) {
            valores += (valores.empty() ? "(" : ", (") + Sql::Texto(tabla) + ")";
        }
        if (valores.empty()) {
            return SubconsultaObjetos("master");
        }
        return "(select column1 collate rz_ci as name, 'U' as xtype, 'U' as type from (values " +
               valores + "))";
    }

    // Sorts each name into one of three cases: getdate() arithmetic, a function call, or an object
    // name. Only one-part names, dbo.X and three-part names are mapped; any other shape is copied
    // as written.
    std::size_t Nombre(std::size_t i, std::string& salida) {
        const Token& t = tokens_[i];
        if (t.tipo == Tipo::Nombre && Igual(t.nombre, "getdate") &&
            EsSimboloEn(Siguiente(i + 1), '(') &&
            EsSimboloEn(Siguiente(Siguiente(i + 1) + 1), ')')) {
            return FechaServidor(i, salida);
        }
        const NombrePunteado c = LeeNombre(i);
        if (EsSimboloEn(Siguiente(c.fin), '(')) {
            // Copied whole, so "dbo.f(x)" keeps its dbo.
            salida += Texto(i, c.fin); // a function call
            return c.fin;
        }
        const auto& p = c.partes;
        const Token* objeto = p.back();
        // Stays "main" unless the name points at another base; ColumnasInsertables receives it
        // below.
        std::string esquema = "main";
        std::string traducido = Texto(i, c.fin);
        if (objeto != nullptr) {
            const bool dbo = p.size() == 2 && p[0] != nullptr && Igual(p[0]->nombre, "dbo");
            if (p.size() == 1 || dbo || p.size() == 3) {
                const std::string base =
                    p.size() == 3 && p[0] != nullptr ? p[0]->nombre : catalogo_.BaseActual();
                if (Igual(objeto->nombre, "sysdatabases")) {
                    traducido = SubconsultaBases();
                } else if (Igual(objeto->nombre, "sysobjects")) {
                    traducido = SubconsultaObjetos(base);
                } else if (p.size() > 1) {
                    if (Cadena::Minusculas(base) == Cadena::Minusculas(catalogo_.BaseActual())) {
                        // Keeps the brackets or quotes as written: "dbo.[Mi tabla]" becomes "[Mi
                        // tabla]".
                        traducido = objeto->texto;
                    } else {
                        esquema = catalogo_.Esquema(base);
                        // "Otra..T", with Otra not the current base, becomes the schema from
                        // Catalogo::Esquema, as a quoted identifier, followed by ".T".
                        traducido = Sql::Identificador(esquema) + "." + objeto->texto;
                    }
                }
            }
        }
        salida += traducido;
        // A shortened name must not join the literal after it: dbo.x'41' is not the blob x'41'.
        if (traducido != Texto(i, c.fin) && c.fin < limite_ &&
            tokens_[c.fin].tipo == Tipo::Cadena) {
            salida += ' ';
        }
        // For an "INSERT T VALUES" target, the catalog's columns are appended after the table
        // name: "insert into T values (...)" becomes "insert into T ("a", "b") values (...)". An
        // empty list leaves the statement as written.
        if (i == insercion_ && objeto != nullptr) {
            const std::vector<std::string> columnas =
                catalogo_.ColumnasInsertables(esquema, objeto->nombre);
            if (!columnas.empty()) {
                salida += " (";
                for (std::size_t k = 0; k < columnas.size(); ++k) {
                    salida += (k == 0 ? "" : ", ") + Sql::Identificador(columnas[k]);
                }
                salida += ")";
            }
        }
        return c.fin;
    }

    std::vector<Token> tokens_;
    TraductorSql::Catalogo& catalogo_;
    // The largest size_t stands for no insert target, since it matches no token index.
    std::size_t insercion_ = static_cast<std::size_t>(-1);
    std::size_t limite_; // tokens past it belong to an enclosing translation
    // The current nesting of Tramo calls: raised on entry and lowered on return.
    int profundidad_ = 0;
    static constexpr int kProfundidadMaxima = 64;
};

} // namespace

// Each call translates with a fresh Traduccion. It throws ErrorBD for an unclosed parenthesis in a
// getdate() operand or for nesting deeper than the limit.
std::string TraductorSql::Traduce(const std::string& sql, Catalogo& catalogo) {
    return Traduccion(sql, catalogo).Resultado();
}
