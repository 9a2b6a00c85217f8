#pragma once

#include <string>

// Opens, modally and owned by the application, the filter dialog of the report whose caption
// in the main screens' report list is `cReporte` (compared exactly); an unknown caption opens
// nothing.
void AbreFiltroReporte(const std::string& cReporte);
