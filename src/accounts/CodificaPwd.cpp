/*
 * Converts UTF-8 text to Windows-1252 codes, shifts each code by an amount that depends on its
 * position modulo 256, and turns the result back into UTF-8. Decoding takes the same path with the
 * shift negated. Both text methods go through Convierte, which stops at the first character it
 * cannot map but still shifts and returns the codes gathered before it.
 */
#include "accounts/CodificaPwd.h"

#include "base/Cp1252.h"

namespace {

// k counts from 0, so i = (k + 1) % 3 is the 1-based position mod 3: k=0 gives i=1 and a shift of
// 9, k=1 gives 8, k=2 gives i=0 and 10.
std::string Desplaza(const std::string& codigos, int signo) {
    std::string salida = codigos;
    for (std::size_t k = 0; k < salida.size(); ++k) {
        const int i = static_cast<int>((k + 1) % 3);
        const int c = static_cast<unsigned char>(salida[k]);
        // The +256 keeps the sum non-negative when decoding, before the modulo: c=5, signo=-1, i=1
        // gives (5 - 9 + 256) % 256 = 252.
        salida[k] =
            static_cast<char>(static_cast<unsigned char>((c + signo * (10 - i) + 256) % 256));
    }
    return salida;
}

bool Convierte(const std::string& texto, std::string& salida, std::string& error, int signo) {
    salida.clear();
    error.clear();
    std::size_t pos = 0;
    std::string codigos;
    while (pos < texto.size()) {
        char32_t c = 0;
        unsigned char codigo = 0;
        // Kept so the error can give the 1-based byte position and quote the offending character's
        // full UTF-8 bytes.
        const std::size_t antes = pos;
        if (!Cp1252::LeeUtf8(texto, pos, c)) {
            error = "El texto no es UTF-8 válido en la posición " + std::to_string(antes + 1) + ".";
            break;
        }
        if (!Cp1252::Codigo(c, codigo)) {
            error = "El carácter \"" + texto.substr(antes, pos - antes) +
                    "\" no tiene código en Windows-1252.";
            break;
        }
        codigos += static_cast<char>(codigo);
    }
    // Runs after a break too, so the output holds the shifted prefix read before the failure.
    salida = Cp1252::AUtf8(Desplaza(codigos, signo));
    return error.empty();
}

} // namespace

std::string CodificaPwd::EncriptaCodigos(const std::string& codigos) {
    return Desplaza(codigos, 1);
}

std::string CodificaPwd::DesencriptaCodigos(const std::string& codigos) {
    return Desplaza(codigos, -1);
}

bool CodificaPwd::Encripta(const std::string& plano, std::string& codificado, std::string& error) {
    return Convierte(plano, codificado, error, 1);
}

bool CodificaPwd::Desencripta(const std::string& codificado, std::string& plano,
                              std::string& error) {
    return Convierte(codificado, plano, error, -1);
}
