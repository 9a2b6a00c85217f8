// Pages as they are drawn: a group that fills its page to the last line leaves its last row
// for the next page, so that the foot and the total come after a row and not alone.
#include "reports/dibujo/DibujoReporte.h"

#include "CarpetaTemporal.h"
#include "data/CursorMemoria.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The text of each page of a PDF file.
std::vector<std::string> Hojas(const std::filesystem::path& pdf) {
    const std::string orden = "pdftotext -layout \"" + pdf.string() + "\" - 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(orden.c_str(), "r"), pclose);
    std::string texto;
    std::array<char, 4096> trozo{};
    for (std::size_t n = 0; tubo && (n = std::fread(trozo.data(), 1, trozo.size(), tubo.get()));) {
        texto.append(trozo.data(), n);
    }
    std::vector<std::string> hojas;
    for (std::size_t desde = 0, ff; (ff = texto.find('\f', desde)) != std::string::npos;
         desde = ff + 1) {
        hojas.push_back(texto.substr(desde, ff - desde));
    }
    return hojas;
}

std::string Renglon(int n) {
    return "renglón " + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

TEST(DibujoReporte, UnGrupoQueSigueEmpiezaLaPaginaConSuUltimoRenglon) {
    const CarpetaTemporal carpeta;
    auto definicion = DefinicionReporte::DesdeTexto(R"(
[reporte]
titulo = Movimientos
orientacion = horizontal
letra = 16
[consulta]
select dia, texto from movimientos
[columnas]
texto | Movimiento | 10
[grupo]
campo = dia
formato = fecha
encabezado = Día {valor}
pie = Movimientos del día {valor}: {cuenta}
[total]
texto = Total de movimientos: {cuenta}
)",
                                                    "movimientos.rpt");
    // The heading and the rows fill the first page: the foot and the total no longer fit.
    const int filas = MedidasPagina(definicion).LineasPorPagina() - 1;
    CursorMemoria cursor;
    cursor.columnas = {{"dia", 0}, {"texto", 0}};
    for (int i = 1; i <= filas; ++i) {
        cursor.filas.push_back({"2024-03-02 08:00:00", Renglon(i)});
    }
    std::vector<std::unique_ptr<DatosReporte>> cuerpos;
    cuerpos.push_back(
        std::make_unique<DatosReporte>(definicion.cuerpos[0], cursor, FormatoValor(Fecha::Hoy())));
    const ReporteEjecutado reporte(std::move(definicion), std::move(cuerpos), "ALFA", "",
                                   Fecha::Ahora());

    const auto pdf = carpeta.Ruta() / "movimientos.pdf";
    DibujoReporte::Pdf(reporte, pdf.string());
    const auto hojas = Hojas(pdf);
    ASSERT_EQ(hojas.size(), 2u);
    EXPECT_NE(hojas[0].find(Renglon(filas - 1)), std::string::npos) << hojas[0];
    EXPECT_EQ(hojas[0].find(Renglon(filas)), std::string::npos) << hojas[0];
    const std::string& ultima = hojas[1];
    std::size_t antes = 0;
    for (const std::string& s :
         {std::string("Día 02/03/2024 (continúa)"), Renglon(filas),
          "Movimientos del día 02/03/2024: " + std::to_string(filas),
          "Total de movimientos: " + std::to_string(filas), std::string("Página 2 de 2")}) {
        const auto donde = ultima.find(s, antes);
        ASSERT_NE(donde, std::string::npos) << "falta \"" << s << "\" en su lugar de:\n" << ultima;
        antes = donde + s.size();
    }
}

} // namespace
