#pragma once

#include "data/Enlace.h"
#include "data/ParametrosBD.h"

#include <filesystem>
#include <memory>
#include <string>

// Reuses physical connections. Connection objects are many and short-lived (one per
// permission question, for one); every one that asks for the same database gets the same
// open link, and the last few links stay open after their users are gone.
class PoolEnlaces {
public:
    // The link for these parameters: the open one when there is one, a new one otherwise.
    // The embedded engine serves a `servidor` that names an existing folder (absolute or
    // relative to the working folder); every other goes to SQL Server through ODBC.
    // Throws ErrorBD("Open", ...) when the connection cannot be made.
    static std::shared_ptr<Enlace> Obtiene(const ParametrosBD& p);
    // Forgets a link that has broken, so that the next request opens a new one.
    static void Descarta(const std::shared_ptr<Enlace>& enlace);
    // Closes the links that nobody uses any more.
    static void Vacia();
    // How many physical connections have been opened since the program started.
    static long Abiertos();
    // True when `servidor` names an existing folder; `carpeta` is then its absolute path.
    static bool EsCarpeta(const std::string& servidor, std::filesystem::path& carpeta);
};
