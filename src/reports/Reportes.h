#pragma once

#include <string>
#include <vector>

// The side bar's report list: its items, in order, and the filter dialog each one opens.
class Reportes {
public:
    // "Bitacora por Fecha", "Bitacora por Función", ... as the list shows them.
    static const std::vector<std::string>& Nombres();
    // Opens, modally and owned by the application, the filter dialog of the item with that
    // caption (compared exactly); false, and nothing opened, for any other text.
    static bool AbreFiltroReporte(const std::string& nombreEnLaLista);
};
