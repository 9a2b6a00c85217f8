#pragma once

#include <memory>
#include <string>

class QWidget;
class ReporteEjecutado;
class TForm;

// The report engine's preview: a window inside the viewer with a tool bar (print, export to
// PDF, move between pages, zoom) over the pages of a report that has run; or, when the report
// could not be produced, the reason in place of the pages. The window is a child of the
// viewer's client area and lives as long as the viewer; the viewer places it (Mueve).
class VistaPrevia {
public:
    VistaPrevia(TForm* ventana, std::shared_ptr<const ReporteEjecutado> reporte);
    VistaPrevia(TForm* ventana, const std::string& mensaje);
    ~VistaPrevia();
    VistaPrevia(const VistaPrevia&) = delete;
    VistaPrevia& operator=(const VistaPrevia&) = delete;

    // Moves and sizes the preview within the viewer's client area.
    void Mueve(int nLeft, int nTop, int nWidth, int nHeight);
    int nLeft() const;
    int nTop() const;
    int nWidth() const;
    int nHeight() const;

    // The page shown, from 1 (0 without pages), and moving between pages.
    int Paginas() const;
    int Pagina() const;
    void IrA(int pagina);
    void Primera();
    void Anterior();
    void Siguiente();
    void Ultima();

    // The zoom in percent of the real size, and its modes.
    int Zoom() const;
    void Zoom(int porcentaje);
    void AjustaAlAncho();
    void PaginaCompleta();
    void Acerca();
    void Aleja();

    // Why the report could not be produced; empty when it shows pages.
    const std::string& Mensaje() const;

    // The tool bar's commands: the printer dialog and then printing; the file dialog and
    // then the PDF. Both dialogs go through the system dialogs' responder.
    void Imprime();
    void ExportaPdf();

    QWidget* Widget() const;

    class Panel;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};
