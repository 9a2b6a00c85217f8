#pragma once

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// What the program asks of the operating system where Linux and Windows differ: the only
// place with such calls, for every layer.
class Plataforma {
public:
    static constexpr bool kWindows =
#ifdef _WIN32
        true;
#else
        false;
#endif

    // The local time of `t`.
    static std::tm HoraLocal(std::time_t t);
    // Flushes the stream and then the system's buffers of its file, so that the file is on
    // the disk; false on failure.
    static bool AlDisco(std::FILE* archivo);
    // Opens (creating it) a file that carries a lock of the operating system; its handle, or
    // -1 with the system's error number (errno's) in `numero`. The system releases the lock
    // however the program ends.
    static long AbreCerrojo(const std::filesystem::path& ruta, int& numero);
    // Takes the exclusive lock without waiting; false while another holder has it.
    static bool Bloquea(long cerrojo);
    // Lets the lock go and closes the file.
    static void Libera(long cerrojo);

    // The current call stack, innermost first, one line per frame.
    static std::vector<std::string> PilaLlamadas();
    // The name of the user running the program.
    static std::string Usuario();
    // A type name as written in the source, from its mangled form.
    static std::string NombreTipo(const char* mangled);
};
