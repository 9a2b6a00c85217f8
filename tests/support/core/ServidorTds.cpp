/*
 * Runs a scripted database endpoint for tests. The JSON script is written into a new temporary
 * folder, python3 runs the script named by RZ_SERVIDOR_TDS on it, and the constructor waits up to
 * 10 seconds for the port the child prints as its first line. Cadena builds a FreeTDS connection
 * string to that port, and Registro reads the events the child logs to registro.txt. Para stops
 * the child, closes the pipe and deletes the folder; the destructor and a failing constructor both
 * call it.
 */
#include "ServidorTds.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#ifndef RZ_SERVIDOR_TDS
#error "RZ_SERVIDOR_TDS must give the absolute path of servidor_tds.py"
#endif

// posix_spawnp takes the environment explicitly, and the child gets this process's.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Turns backslash-t, -n and -r back into tab, newline and carriage return. Any other escaped
// character stands for itself, so a doubled backslash gives one. A backslash that ends the field
// is kept as it is.
std::string Desescapa(const std::string& campo) {
    std::string texto;
    for (std::size_t i = 0; i < campo.size(); ++i) {
        if (campo[i] != '\\' || i + 1 == campo.size()) {
            texto += campo[i];
            continue;
        }
        const char c = campo[++i];
        texto += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return texto;
}

// Reads the port line; an empty result means the endpoint ended without printing it.
std::string LeeLinea(int fd, std::chrono::steady_clock::time_point limite) {
    std::string linea;
    // Each round recomputes the time left from the one deadline, so interrupted calls and partial
    // reads never stretch the total wait.
    while (linea.find('\n') == std::string::npos) {
        const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        if (queda.count() <= 0) {
            throw std::runtime_error("ServidorTds: " RZ_SERVIDOR_TDS
                                     " did not print its port within 10 s");
        }
        pollfd espera{fd, POLLIN, 0};
        const int listo = poll(&espera, 1, static_cast<int>(queda.count()));
        if (listo < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("ServidorTds: poll: ") + std::strerror(errno));
        }
        // A timeout or an interrupted poll comes back here, and the deadline check then throws.
        if (listo <= 0) {
            continue;
        }
        char trozo[64];
        const ssize_t n = read(fd, trozo, sizeof trozo);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // End of file: the child closed its output before a whole line.
        if (n <= 0) {
            return {};
        }
        linea.append(trozo, static_cast<std::size_t>(n));
    }
    // Only the first line is kept; anything read past it is dropped.
    return linea.substr(0, linea.find('\n'));
}

} // namespace

ServidorTds::ServidorTds(const std::string& guionJson, bool mudo) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::random_device azar;
    do {
        carpeta_ = fs::temp_directory_path() / ("rz-tds-" + std::to_string(azar()));
    } while (fs::exists(carpeta_));
    fs::create_directories(carpeta_);
    try {
        const fs::path guion = carpeta_ / "guion.json";
        std::ofstream(guion, std::ios::binary) << guionJson;

        int tubo[2];
        // Both ends close on exec, so neither reaches the child except through the dup2 below.
        if (pipe2(tubo, O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("ServidorTds: pipe: ") + std::strerror(errno));
        }
        // Stored before the spawn, so that Para closes it if a later step throws.
        salida_ = tubo[0];
        std::vector<std::string> argumentos{"python3",    RZ_SERVIDOR_TDS,
                                            "--guion",    guion.string(),
                                            "--registro", (carpeta_ / "registro.txt").string()};
        if (mudo) {
            argumentos.emplace_back("--mudo");
        }
        std::vector<char*> argv;
        for (auto& a : argumentos) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        // dup2 clears close-on-exec on the copy, so only the write end reaches the child.
        posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
        // Looks python3 up on PATH. It returns an error number instead of setting errno, hence
        // strerror(fallo).
        const int fallo = posix_spawnp(&pid_, "python3", &acciones, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&acciones);
        // The parent drops its write end so that, once the child exits, read reports end of file
        // instead of waiting out the deadline.
        close(tubo[1]);
        if (fallo != 0) {
            pid_ = -1;
            throw std::runtime_error(std::string("ServidorTds: cannot start python3: ") +
                                     std::strerror(fallo));
        }

        const std::string linea = LeeLinea(salida_, limite);
        try {
            // Non-numeric text, including the empty result from a child that ended early, becomes
            // 0 and is rejected below.
            puerto_ = std::stoi(linea);
        } catch (const std::exception&) {
            puerto_ = 0;
        }
        if (puerto_ <= 0) {
            throw std::runtime_error("ServidorTds: " RZ_SERVIDOR_TDS
                                     " ended without giving a port (its errors are on stderr)");
        }
    } catch (...) {
        Para();
        throw;
    }
}

ServidorTds::~ServidorTds() {
    Para();
}

// Safe to reach twice: pid_ and salida_ become -1 once handled, and removing a missing folder is
// ignored.
void ServidorTds::Para() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waits for the child to end, retrying when interrupted, so it is reaped.
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    if (salida_ >= 0) {
        close(salida_);
        salida_ = -1;
    }
    std::error_code ignorado;
    fs::remove_all(carpeta_, ignorado);
}

// Rereads the whole log on each call; a missing or empty log gives no events.
std::vector<ServidorTds::Evento> ServidorTds::Registro() const {
    std::ifstream fichero(carpeta_ / "registro.txt", std::ios::binary);
    std::ostringstream leido;
    leido << fichero.rdbuf();
    const std::string todo = leido.str();
    std::vector<Evento> eventos;
    // Only whole lines: the endpoint may be writing the next one right now.
    for (std::size_t inicio = 0, fin; (fin = todo.find('\n', inicio)) != std::string::npos;
         inicio = fin + 1) {
        const std::string linea = todo.substr(inicio, fin - inicio);
        if (linea.empty()) {
            continue;
        }
        Evento evento;
        std::size_t desde = linea.find('\t');
        // The kind is the text before the first tab, or the whole line, with no fields, when there
        // is no tab.
        evento.tipo = linea.substr(0, desde);
        while (desde != std::string::npos) {
            const std::size_t hasta = linea.find('\t', desde + 1);
            // Each field runs to the next tab. For the last field hasta is npos, the computed
            // length is huge and substr stops at the line's end.
            evento.campos.push_back(Desescapa(linea.substr(desde + 1, hasta - desde - 1)));
            desde = hasta;
        }
        eventos.push_back(std::move(evento));
    }
    return eventos;
}

std::string ServidorTds::Cadena(const std::string& base, const std::string& usuario,
                                const std::string& clave) const {
    // Base, user and password are inserted as given, with no quoting.
    return "DRIVER=FreeTDS;Server=127.0.0.1;Port=" + std::to_string(puerto_) + ";Database=" + base +
           ";UID=" + usuario + ";PWD=" + clave + ";TDS_Version=7.4;ClientCharset=UTF-8;";
}
