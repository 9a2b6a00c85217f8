#pragma once

#include "base/Valor.h"
#include "data/ParametrosBD.h"
#include "reports/motor/DefinicionReporte.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ReporteEjecutado;

// An open report of the report engine (or one of its sub-reports): its tables are logged on
// to a database, its parameters take values, and then it runs and is previewed. A report
// file that cannot be read, an unknown parameter or sub-report, or a value of the wrong type
// does not stop anything: the first such failure is kept (Error) and the preview shows it in
// place of the pages.
class clsReporte {
public:
    // Opens a report file (".\Reportes\rptX.rpt" or any path).
    explicit clsReporte(const std::string& ruta);
    ~clsReporte();
    clsReporte(const clsReporte&) = delete;
    clsReporte& operator=(const clsReporte&) = delete;

    // The tables the report (or this sub-report) reads: its query, logged on as one table.
    int Tables() const;
    // Where table `nTabla` (from 1) is read from: the server (a SQL Server or a folder of the
    // embedded engine), the database, and the log-in name and password; with `integrada` the
    // log-on is the integrated one and the name and password are not used. A table that is
    // not logged on reads the database that config.ini names.
    void SetLogOnInfo(int nTabla, const std::string& servidor, const std::string& base,
                      const std::string& id, const std::string& pwd, bool integrada = false);

    // Gives the parameter `nombre` (letter case aside) its value, converted to the type the
    // report declares: a number, a text or a date. "0" and 0 mean "all" by convention of the
    // report files. Parameters never given a value take 0, "0" or today.
    void SetParameter(const std::string& nombre, const Valor& valor);

    // The value given to a parameter, as converted; nothing when none was given.
    Valor ParameterValue(const std::string& nombre) const;

    // The sub-report of that name, owned by this report; nullptr (and a failure kept) when
    // the report has none of that name.
    clsReporte* OpenSubreport(const std::string& nombre);

    // Runs the report now: its queries on the database, and the layout of its pages.
    // Throws ErrorReporte.
    std::shared_ptr<const ReporteEjecutado> Ejecuta();
    // The first failure kept; empty while there is none.
    const std::string& Error() const;
    const std::string& Ruta() const { return ruta_; }
    // The report's definition, when the file could be read.
    const DefinicionReporte* Definicion() const;

private:
    clsReporte(clsReporte* principal, int cuerpo);
    clsReporte& Principal() { return principal_ ? *principal_ : *this; }
    const clsReporte& Principal() const { return principal_ ? *principal_ : *this; }
    void Falla(const std::string& mensaje);
    std::string Filtros(const std::map<std::string, Valor>& valores) const;

    clsReporte* principal_ = nullptr; // the report a sub-report belongs to
    int cuerpo_ = 0;                  // this report's body in the definition
    std::string ruta_;
    std::optional<DefinicionReporte> definicion_;
    std::string error_;
    std::map<std::string, Valor> valores_;   // by lower-case name
    std::map<int, ParametrosBD> conexiones_; // log-on of each body's table
    std::vector<std::unique_ptr<clsReporte>> subreportes_;
};
