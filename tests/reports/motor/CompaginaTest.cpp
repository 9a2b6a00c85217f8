// Laying out a body's lines on pages: which line lands on which page, on pages a few lines
// tall so that every break is easy to see.
#include "reports/motor/ReporteEjecutado.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Tipo = DatosReporte::Tipo;

// A body written one letter a line: E a group's heading (the groups numbered in order),
// e one more line of the last heading, r a row, P the foot of the innermost open group,
// T the total, t a sub-report's title.
std::vector<DatosReporte::Linea> Cuerpo(const std::string& letras) {
    std::vector<DatosReporte::Linea> lineas;
    std::vector<std::uint32_t> abiertos;
    std::uint32_t grupos = 0;
    std::uint32_t filas = 0;
    std::uint8_t parte = 0;
    std::istringstream in(letras);
    for (char c = 0; in >> c;) {
        switch (c) {
        case 'E':
            abiertos.push_back(grupos++);
            parte = 0;
            lineas.push_back({Tipo::Encabezado, 0, abiertos.back()});
            break;
        case 'e':
            lineas.push_back({Tipo::Encabezado, ++parte, abiertos.back()});
            break;
        case 'r':
            lineas.push_back({Tipo::Renglon, 0, filas++});
            break;
        case 'P':
            lineas.push_back({Tipo::Pie, 0, abiertos.back()});
            abiertos.pop_back();
            break;
        case 'T':
            lineas.push_back({Tipo::Total, 0, 0});
            break;
        default:
            lineas.push_back({Tipo::Titulo, 0, 0});
            break;
        }
    }
    return lineas;
}

// The pages in the same letters, "|" between pages; a heading repeated at the top of a
// page because its group goes on there is "(n)", n the group's number.
std::string Paginas(const std::string& letras, int porPagina) {
    const auto lineas = Cuerpo(letras);
    const auto paginas = ReporteEjecutado::Compagina(lineas, 0, porPagina);
    std::string r;
    std::uint32_t siguiente = 0;
    for (const auto& p : paginas) {
        // Every line once, in order.
        EXPECT_EQ(p.desde, siguiente);
        EXPECT_LT(p.desde, p.hasta);
        siguiente = p.hasta;
        r += r.empty() ? "" : " |";
        for (const std::uint32_t g : p.continua) {
            r += " (" + std::to_string(g) + ")";
        }
        for (std::uint32_t i = p.desde; i < p.hasta; ++i) {
            const auto& l = lineas[i];
            const char* letra[] = {"r", "E", "P", "T", "?", "t"};
            r += " ";
            r += l.tipo == Tipo::Encabezado && l.parte > 0 ? "e" : letra[static_cast<int>(l.tipo)];
        }
    }
    EXPECT_EQ(siguiente, lineas.size());
    return r.substr(1);
}

TEST(Compagina, ElTotalYLosPiesNuncaEmpiezanUnaPaginaSolos) {
    const struct {
        const char* cuerpo;
        int porPagina;
        const char* paginas;
    } casos[] = {
        // The total goes down with the last row.
        {"r r r r T", 4, "r r r | r T"},
        {"r r r T", 4, "r r r T"},
        // A group that goes on starts its page with a row, not with its foot.
        {"E r r r P T", 4, "E r r | (0) r P T"},
        {"E r r P E r r P T", 4, "E r r P | E r | (1) r P T"},
        {"E E r r r P P T", 6, "E E r r | (0) (1) r P P T"},
        // A heading, of one line or more, never ends a page: it goes down with its rows.
        {"r r r E e r r P T", 4, "r r r | E e r | (0) r P T"},
        {"r r E e r P T", 5, "r r | E e r P T"},
        {"r r r E E r P P T", 6, "r r r | E E r P P T"},
        // A page too small for the rule still shows every line, once and in order.
        {"E r r P T", 2, "E r | (0) r | (0) P | T"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Paginas(c.cuerpo, c.porPagina), c.paginas) << c.cuerpo << " / " << c.porPagina;
    }
}

} // namespace
