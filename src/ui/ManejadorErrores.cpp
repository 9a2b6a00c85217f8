/*
 * Runs each event handler under a catch-all, turns whatever escaped into a text naming the
 * exception's type and message, and writes that text to Error.log with the call stack and an
 * environment summary. The user's answer in the error window then decides the next step. Ejecuta
 * loops, so each failed retry rewrites the log and asks again.
 */
#include "ui/ManejadorErrores.h"

#include "base/Fecha.h"
#include "base/Plataforma.h"
#include "ui/DialogosSistema.h"
#include "ui/TApplication.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <exception>
#include <filesystem>
#include <fstream>
#include <typeinfo>

namespace {

// typeid gives the dynamic type, so a derived exception caught as std::exception still shows its
// own class name once demangled.
std::string Describe(const std::exception& e) {
    return Plataforma::NombreTipo(typeid(e).name()) + ": " + e.what();
}

// The error just caught, as text; empty when nothing is being handled.
std::string ErrorActual() {
    try {
        throw;
    } catch (const std::exception& e) {
        return Describe(e);
    } catch (...) {
        return "excepción de tipo desconocido";
    }
}

void EscribeEntorno(std::ostream& log) {
    // current_path reports failure through this code instead of throwing, so a vanished working
    // folder raises no second exception while the first is being written.
    std::error_code ignorado;
    log << "Entorno:\n"
        << "  Programa: " << QCoreApplication::applicationFilePath().toStdString() << '\n'
        << "  Aplicación: " << Application->cTitle() << '\n'
        << "  Fecha y hora: " << Fecha::Ahora().TextoIso() << '\n'
        << "  Carpeta de trabajo: " << std::filesystem::current_path(ignorado).string() << '\n'
        << "  Sistema: " << QSysInfo::prettyProductName().toStdString() << " ("
        << QSysInfo::kernelType().toStdString() << ' ' << QSysInfo::kernelVersion().toStdString()
        << ")\n"
        << "  Qt: " << qVersion() << '\n'
        << "  Usuario: " << Plataforma::Usuario() << '\n';
}

} // namespace

bool ManejadorErrores::Ejecuta(const std::function<void()>& accion) {
    for (;;) {
        std::string error;
        try {
            accion();
            return true;
        } catch (...) {
            // The text is taken inside the catch block, where the bare rethrow in ErrorActual
            // still has an exception to rethrow.
            error = ErrorActual();
        }
        std::string texto = EscribeLog(error);
        switch (DialogosSistema::Actual().ErrorEnEjecucion(texto, true)) {
        case Respuesta::Reintentar:
            continue;
        case Respuesta::Salir:
            Application->Termina();
            return false;
        case Respuesta::Ignorar:
            return false;
        }
        // Reached only by a value outside the three answers, which ends like Ignorar.
        return false;
    }
}

std::string ManejadorErrores::EscribeLog(const std::string& error) {
    // trunc: each error replaces the previous log rather than appending to it.
    std::ofstream log("Error.log", std::ios::trunc);
    log << "Error no controlado: " << error << "\n\nPila de llamadas:\n";
    for (const std::string& marco : Plataforma::PilaLlamadas()) {
        log << "  " << marco << '\n';
    }
    log << '\n';
    EscribeEntorno(log);
    return "Se produjo un error no controlado:\n\n" + error +
           "\n\nEl detalle quedó en el archivo Error.log.";
}
