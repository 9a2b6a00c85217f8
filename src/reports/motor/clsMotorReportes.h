#pragma once

#include "reports/motor/clsReporte.h"

#include <memory>
#include <string>

// The report engine's application object: it opens report files. Each viewer makes its own,
// so that viewers open at the same time share nothing.
class clsMotorReportes {
public:
    // The report of that file; when the file cannot be read the report keeps the reason and
    // its preview shows it.
    std::unique_ptr<clsReporte> OpenReport(const std::string& ruta);
};
