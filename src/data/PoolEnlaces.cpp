/*
 * Shares open database links across the process, one per engine, location and database. A map of
 * weak pointers finds a link that some user still holds, a short list of strong pointers keeps the
 * most recently requested links open after their users let go, and a counter records how many
 * links were created. Obtiene consults and fills both, Descarta removes a link from both, and
 * Vacia releases the held ones.
 */
#include "data/PoolEnlaces.h"

#include "base/Cadena.h"
#include "data/CadenaOdbc.h"
#include "data/EnlaceOdbc.h"
#include "data/EnlaceSqlite.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Links kept open after their last user is gone.
constexpr std::size_t kRetenidos = 4;

// `vivos` never keeps a link alive by itself; `retenidos` lists the most recent first; `abiertos`
// grows with each link created and is left unchanged by Descarta and Vacia.
struct Estado {
    std::map<std::string, std::weak_ptr<Enlace>> vivos;
    std::deque<std::pair<std::string, std::shared_ptr<Enlace>>> retenidos;
    long abiertos = 0;
};

// One state for the whole process, created on first use.
Estado& Pool() {
    static Estado estado;
    return estado;
}

void Retiene(Estado& e, const std::string& llave, const std::shared_ptr<Enlace>& enlace) {
    // The key's earlier entry is removed first, so each key appears at most once and moves to the
    // front; with a fifth distinct key the least recently requested link drops off, and it closes
    // once nobody else holds it.
    std::erase_if(e.retenidos, [&](const auto& r) { return r.first == llave; });
    e.retenidos.emplace_front(llave, enlace);
    while (e.retenidos.size() > kRetenidos) {
        e.retenidos.pop_back();
    }
}

} // namespace

bool PoolEnlaces::EsCarpeta(const std::string& servidor, fs::path& carpeta) {
    // Blank text never names a folder; a relative path is read against the current directory, and
    // error codes keep the file system calls from throwing.
    const std::string recortado = Cadena::Recorta(servidor);
    if (recortado.empty()) {
        return false;
    }
    std::error_code ec;
    fs::path ruta(recortado);
    if (ruta.is_relative()) {
        ruta = fs::current_path(ec) / ruta;
    }
    if (!fs::is_directory(ruta, ec)) {
        return false;
    }
    // The canonical form lets different spellings of the same folder share one key; when it cannot
    // be found the absolute path is used.
    carpeta = fs::weakly_canonical(ruta, ec);
    if (ec) {
        carpeta = ruta;
    }
    return true;
}

std::shared_ptr<Enlace> PoolEnlaces::Obtiene(const ParametrosBD& p) {
    fs::path carpeta;
    // A complete ODBC string always means the ODBC engine, even when the server names a folder.
    const bool embebido = p.odbc.empty() && EsCarpeta(p.servidor, carpeta);
    // The key uses the database in lower case, with "" meaning "master", so "Empresa" and
    // "empresa" share a link, while the constructor below still receives the name as given.
    std::string base = Cadena::Minusculas(p.base);
    if (base.empty()) {
        base = "master";
    }
    const std::string llave =
        embebido ? "sqlite\n" + carpeta.string() + "\n" + base : "odbc\n" + CadenaOdbc::De(p);
    Estado& e = Pool();
    // operator[] adds an empty entry for an unknown key, and its lock yields null; that entry is
    // replaced below, or removed later by Descarta or Vacia.
    if (auto enlace = e.vivos[llave].lock()) {
        // A link whose database is no longer reachable is dropped from the pool and replaced by a
        // new one.
        if (enlace->Vigente()) {
            Retiene(e, llave, enlace);
            return enlace;
        }
        Descarta(enlace);
    }
    std::shared_ptr<Enlace> nuevo;
    if (embebido) {
        // When a constructor throws, neither the counter nor the pool changes beyond the empty
        // entry.
        nuevo = std::make_shared<EnlaceSqlite>(carpeta, p.base);
    } else {
        nuevo = std::make_shared<EnlaceOdbc>(CadenaOdbc::De(p));
    }
    ++e.abiertos;
    e.vivos[llave] = nuevo;
    Retiene(e, llave, nuevo);
    return nuevo;
}

void PoolEnlaces::Descarta(const std::shared_ptr<Enlace>& enlace) {
    Estado& e = Pool();
    // Besides the given link, every entry whose link has already closed is removed; callers still
    // holding the link keep it.
    std::erase_if(e.retenidos, [&](const auto& r) { return r.second == enlace; });
    std::erase_if(e.vivos, [&](const auto& v) {
        const auto vivo = v.second.lock();
        return !vivo || vivo == enlace;
    });
}

void PoolEnlaces::Vacia() {
    Estado& e = Pool();
    // Clearing the held list first closes the links that only the pool held, so their entries have
    // expired when the map is pruned; links still in use stay and will be reused.
    e.retenidos.clear();
    std::erase_if(e.vivos, [](const auto& v) { return v.second.expired(); });
}

// The number of links created since the program started, not the number open now.
long PoolEnlaces::Abiertos() {
    return Pool().abiertos;
}
