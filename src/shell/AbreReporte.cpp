#include "AbreReporte.h"

// Loose end: the report filter dialogs are not there yet; each caption will open its own.
void AbreFiltroReporte(const std::string&) {}
