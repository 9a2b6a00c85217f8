/*
 * Forwards report-filter opening to Reportes::AbreFiltroReporte.
 */
#include "AbreReporte.h"

#include "Reportes.h"

void AbreFiltroReporte(const std::string& cReporte) {
    Reportes::AbreFiltroReporte(cReporte);
}
