#pragma once

// What every benchmark program measures with: times, medians, the peak memory of the process,
// keystrokes for a filter box, and the temporary working folder the program runs in.

#include "data/PoolEnlaces.h"
#include "tools/DemoEmpresa.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

inline double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds gone since `desde`.
inline double Ms(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde)
        .count();
}

// Milliseconds `accion` takes.
inline double Mide(const std::function<void()>& accion) {
    const auto inicio = std::chrono::steady_clock::now();
    accion();
    return Ms(inicio);
}

// Milliseconds `accion` takes with the events it leaves behind: the painting belongs to the
// operation on a screen.
inline double MideConEventos(const std::function<void()>& accion) {
    return Mide([&accion] {
        accion();
        QCoreApplication::processEvents();
    });
}

// Peak resident memory of this process in KiB (-1 where the system does not tell).
inline long MemoriaPicoKb() {
#ifdef __linux__
    std::ifstream status("/proc/self/status");
    std::string linea;
    while (std::getline(status, linea)) {
        if (linea.rfind("VmHWM:", 0) == 0) {
            return std::stol(linea.substr(6));
        }
    }
#endif
    return -1;
}

// Runs the windows off the screen unless the caller chose a platform: a bench needs no display.
inline void OffscreenPorOmision() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Types `texto` into a filter box one key at a time, as a person does.
inline void Teclea(QLineEdit* caja, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(caja, &tecla);
    }
}

// A fresh temporary folder made the current working folder while the object lives (the
// program reads config.ini and its data from there). On leaving it closes the pooled
// connections, which hold files in it, goes back to the folder it came from and removes it.
class CarpetaBench {
public:
    explicit CarpetaBench(const std::string& nombre)
        : ruta_(std::filesystem::temp_directory_path() /
                ("rz-bench-" + nombre + "-" + std::to_string(getpid()))),
          anterior_(std::filesystem::current_path()) {
        std::filesystem::remove_all(ruta_);
        std::filesystem::create_directories(ruta_);
        std::filesystem::current_path(ruta_);
    }
    ~CarpetaBench() {
        PoolEnlaces::Vacia();
        std::error_code ignorado;
        std::filesystem::current_path(anterior_, ignorado);
        std::filesystem::remove_all(ruta_, ignorado);
    }
    CarpetaBench(const CarpetaBench&) = delete;
    CarpetaBench& operator=(const CarpetaBench&) = delete;

    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
    std::filesystem::path anterior_;
};

// A bench folder holding the demo company in datos/ and the config.ini that points at it.
class CarpetaDemo : public CarpetaBench {
public:
    explicit CarpetaDemo(const std::string& nombre) : CarpetaBench(nombre) {
        DemoEmpresa::Genera(Ruta() / "datos");
        DemoEmpresa::EscribeConfig(Ruta() / "config.ini", "datos");
    }
};
