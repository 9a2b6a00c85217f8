#pragma once

#include "reports/motor/ReporteEjecutado.h"

#include <string>

class QPainter;
class QPrinter;

// Draws the pages of a report that has run: on the preview, on a printer, into a PDF file.
class DibujoReporte {
public:
    // Draws page `n` (from 0) with the painter's origin at the page's top-left corner. Sizes
    // follow the painter's device resolution, so the page comes out at its real size.
    static void Pagina(QPainter& pintor, const ReporteEjecutado& reporte, int n);
    // Writes every page to a PDF file. Throws ErrorReporte when the file cannot be written.
    static void Pdf(const ReporteEjecutado& reporte, const std::string& ruta);
    // Prints on a printer already set up, the page range it was given or else every page.
    // False when the printer cannot be used.
    static bool Imprime(const ReporteEjecutado& reporte, QPrinter& impresora);
};
