#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// Starts the scripted TDS endpoint (tests/support/tds/servidor_tds.py) on 127.0.0.1 with a
// script, and reads back what the client sent. The script and the record formats are in
// tests/support/tds/README.md.
class ServidorTds {
public:
    // One record line, split on tabs and unescaped; campos excludes tipo.
    struct Evento {
        std::string tipo;
        std::vector<std::string> campos;
    };

    // Writes the script to a temporary file, starts python3 and waits for the port it
    // listens on. Throws std::runtime_error if it has not started within 10 s.
    // mudo: the endpoint accepts connections but never answers (login timeouts).
    explicit ServidorTds(const std::string& guionJson, bool mudo = false);
    ~ServidorTds();
    ServidorTds(const ServidorTds&) = delete;
    ServidorTds& operator=(const ServidorTds&) = delete;

    int Puerto() const { return puerto_; }

    // What was recorded so far. A request is recorded before it is answered; only the
    // "desconexion" line may come after the client has returned.
    std::vector<Evento> Registro() const;

    // The FreeTDS ODBC connection string, values as given (no escaping). It sets no
    // login timeout: DMConnAttr would override the one the client sets itself.
    std::string Cadena(const std::string& base, const std::string& usuario,
                       const std::string& clave) const;

private:
    void Para();

    std::filesystem::path carpeta_;
    pid_t pid_ = -1;
    int salida_ = -1;
    int puerto_ = 0;
};
