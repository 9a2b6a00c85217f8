#pragma once

#include <filesystem>

// A fresh temporary folder made the current working folder while the object lives
// (the program reads config.ini and the rest from its current folder).
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
    std::filesystem::path anterior_;
};
