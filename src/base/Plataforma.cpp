/*
 * Two implementations of the same static calls, chosen at compile time by _WIN32: Windows API
 * calls in one branch and POSIX calls in the other. NombreTipo is shared and uses the C++ ABI
 * demangler whenever the compiler is not MSVC. The lock calls form a sequence: AbreCerrojo gives a
 * handle, Bloquea tries to take the lock on it, and Libera closes it. PilaLlamadas uses NombreTipo
 * to make frame names readable.
 */
#include "base/Plataforma.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#ifdef _WIN32
#include <windows.h>
// dbghelp.h needs windows.h first.
#include <dbghelp.h>
#include <io.h>
#include <sstream>
#else
#include <execinfo.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#endif
#ifndef _MSC_VER
#include <cxxabi.h>
#endif

#ifdef _WIN32

std::vector<std::string> Plataforma::PilaLlamadas() {
    constexpr int kMaximo = 64;
    void* direcciones[kMaximo];
    // The first frame is this function.
    const USHORT cuantas = CaptureStackBackTrace(1, kMaximo, direcciones, nullptr);
    HANDLE proceso = GetCurrentProcess();
    // Names come from the program's debug information (MSVC) or its exported symbols.
    static const bool conSimbolos = SymInitialize(proceso, nullptr, TRUE) != FALSE;
    std::vector<std::string> pila;
    for (USHORT i = 0; i < cuantas; ++i) {
        const auto direccion = reinterpret_cast<DWORD64>(direcciones[i]);
        // The buffer holds the structure followed by room for a name of up to MAX_SYM_NAME
        // characters, aligned for SYMBOL_INFO.
        alignas(SYMBOL_INFO) char espacio[sizeof(SYMBOL_INFO) + MAX_SYM_NAME];
        auto* simbolo = reinterpret_cast<SYMBOL_INFO*>(espacio);
        simbolo->SizeOfStruct = sizeof(SYMBOL_INFO);
        simbolo->MaxNameLen = MAX_SYM_NAME;
        DWORD64 desplazamiento = 0;
        std::ostringstream linea;
        if (conSimbolos && SymFromAddr(proceso, direccion, &desplazamiento, simbolo)) {
            linea << NombreTipo(simbolo->Name) << "+0x" << std::hex << desplazamiento << ' ';
        }
        // Each line ends with the frame's address in brackets, after "name+0xoffset " when a
        // symbol was found.
        linea << "[0x" << std::hex << direccion << ']';
        pila.push_back(linea.str());
    }
    return pila;
}

std::tm Plataforma::HoraLocal(std::time_t t) {
    std::tm local{};
    // localtime_s takes its arguments in the Microsoft order, with the destination first.
    localtime_s(&local, &t);
    return local;
}

bool Plataforma::AlDisco(std::FILE* archivo) {
    // _commit asks the system to write the file's buffers to disk, once fflush has emptied the C
    // library's buffer.
    return std::fflush(archivo) == 0 && _commit(_fileno(archivo)) == 0;
}

long Plataforma::AbreCerrojo(const std::filesystem::path& ruta, int& numero) {
    // OPEN_ALWAYS creates the file when it is missing. The share flags let other processes open it
    // as well, so only LockFileEx decides who holds the lock.
    HANDLE h = CreateFileW(ruta.wstring().c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Every failure is reported as EACCES, whatever the Windows error was.
        numero = EACCES;
        return -1;
    }
    // The handle travels as a long through intptr_t, and Bloquea and Libera cast it back the same
    // way.
    return static_cast<long>(reinterpret_cast<intptr_t>(h));
}

bool Plataforma::Bloquea(long cerrojo) {
    OVERLAPPED todo{};
    // Locks the first byte of the file, exclusively and without waiting. Closing the handle in
    // Libera releases it.
    return LockFileEx(reinterpret_cast<HANDLE>(static_cast<intptr_t>(cerrojo)),
                      LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &todo) != 0;
}

void Plataforma::Libera(long cerrojo) {
    CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(cerrojo)));
}

std::string Plataforma::Usuario() {
    wchar_t nombre[256];
    DWORD largo = 256;
    // The buffer holds 256 wide characters; a name that does not fit makes the call fail and the
    // result empty.
    if (!GetUserNameW(nombre, &largo)) {
        return "";
    }
    // largo counts the closing zero.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, nombre, static_cast<int>(largo) - 1, nullptr,
                                          0, nullptr, nullptr);
    // The first conversion only measured the UTF-8 size; the second writes into a string of
    // exactly that many bytes.
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, nombre, static_cast<int>(largo) - 1, utf8.data(), bytes,
                        nullptr, nullptr);
    return utf8;
}

#else

namespace {

// "binario(simbolo+0x1f) [0x...]": the symbol, demangled when possible.
std::string Legible(const std::string& linea) {
    auto abre = linea.find('(');
    auto mas = linea.find('+', abre);
    if (abre == std::string::npos || mas == std::string::npos || mas == abre + 1) {
        return linea;
    }
    // The text between "(" and "+" is the mangled name, so "app(_ZN3foo3barEv+0x1f)" becomes
    // "app(foo::bar()+0x1f)".
    std::string simbolo = linea.substr(abre + 1, mas - abre - 1);
    return linea.substr(0, abre + 1) + Plataforma::NombreTipo(simbolo.c_str()) + linea.substr(mas);
}

} // namespace

std::vector<std::string> Plataforma::PilaLlamadas() {
    constexpr int kMaximo = 64;
    void* direcciones[kMaximo];
    int cuantas = backtrace(direcciones, kMaximo);
    // backtrace_symbols returns one malloc'd block, which the unique_ptr frees once. A null result
    // means the loop adds no frames.
    std::unique_ptr<char*, decltype(&std::free)> simbolos(backtrace_symbols(direcciones, cuantas),
                                                          &std::free);
    std::vector<std::string> pila;
    // The first frame is this function.
    for (int i = 1; i < cuantas && simbolos; ++i) {
        pila.push_back(Legible(simbolos.get()[i]));
    }
    return pila;
}

std::tm Plataforma::HoraLocal(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

bool Plataforma::AlDisco(std::FILE* archivo) {
    return std::fflush(archivo) == 0 && fsync(fileno(archivo)) == 0;
}

long Plataforma::AbreCerrojo(const std::filesystem::path& ruta, int& numero) {
    // O_CLOEXEC keeps child processes from inheriting the descriptor, and with it the lock.
    const int fd = open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        numero = errno;
    }
    return fd;
}

bool Plataforma::Bloquea(long cerrojo) {
    // LOCK_NB makes flock fail at once, instead of waiting, while another holder has the lock.
    return flock(static_cast<int>(cerrojo), LOCK_EX | LOCK_NB) == 0;
}

void Plataforma::Libera(long cerrojo) {
    close(static_cast<int>(cerrojo)); // closing lets the lock go
}

std::string Plataforma::Usuario() {
    // USER from the environment comes first; the password entry of the effective user is the
    // fallback.
    if (const char* usuario = std::getenv("USER")) {
        return usuario;
    }
    if (const passwd* cuenta = getpwuid(geteuid())) {
        return cuenta->pw_name;
    }
    return "";
}

#endif

std::string Plataforma::NombreTipo(const char* mangled) {
#ifdef _MSC_VER
    // MSVC's type and symbol names are already as written ("class std::runtime_error").
    return mangled;
#else
    int estado = 0;
    std::unique_ptr<char, decltype(&std::free)> nombre(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &estado), &std::free);
    // Status 0 with a non-null result means the name was demangled. Anything else, such as a name
    // that is not mangled, returns the input as it is.
    return estado == 0 && nombre ? std::string(nombre.get()) : std::string(mangled);
#endif
}
