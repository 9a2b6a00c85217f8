/*
 * Hands each path to a new clsReporte that the caller owns.
 */
#include "reports/motor/clsMotorReportes.h"

std::unique_ptr<clsReporte> clsMotorReportes::OpenReport(const std::string& ruta) {
    return std::make_unique<clsReporte>(ruta);
}
