#pragma once

// The large company the benchmarks run on, added to the demo company in one transaction each:
// 300 more functions of 10 options in the NOMINA system, 200 companies and 2,000 cost
// centres in all; 10,000 accounts in all.

#include "data/TransaccionBD.h"
#include "data/clsConexion.h"

#include <cstdio>

namespace DatosGrandes {

constexpr int kFunciones = 300;
constexpr int kOpciones = 10;
constexpr int kEmpresas = 200;
constexpr int kCentros = 2000;
constexpr int kCuentas = 10000;

inline bool LlenaCatalogos() {
    clsConexion cnx;
    if (!cnx.Conexion()) {
        return false;
    }
    TransaccionBD t(cnx);
    char linea[256];
    for (int f = 1; f <= kFunciones; ++f) {
        std::snprintf(linea, sizeof linea,
                      "insert into funciones values ('F%03d', 'Función de prueba %d', 'NOM')", f,
                      f);
        t.Ejecuta(linea);
        for (int o = 1; o <= kOpciones; ++o) {
            std::snprintf(linea, sizeof linea,
                          "insert into opciones values ('F%03d%02d', 'Opción %d de %d', 'NOM', "
                          "'F%03d')",
                          f, o, o, f, f);
            t.Ejecuta(linea);
        }
    }
    for (int e = 4; e < 4 + kEmpresas - 3; ++e) { // the demo holds 3
        std::snprintf(linea, sizeof linea,
                      "insert into empresas values (%d, 'EMPRESA DE PRUEBA %d, S.A.', 'R%09d')", e,
                      e, e);
        t.Ejecuta(linea);
    }
    for (int c = 0; c < kCentros - 6; ++c) { // the demo offers 6
        std::snprintf(linea, sizeof linea,
                      "insert into centros values ('09%012d', 'CENTRO DE PRUEBA %d')", c, c);
        t.Ejecuta(linea);
    }
    return t.Termina();
}

// Accounts "usr00000"... (the demo holds two already).
inline bool LlenaCuentas() {
    static const char* const nombres[] = {"ANA", "BENITO", "CARLA", "DARÍO", "EUGENIA"};
    static const char* const apellidos[] = {"LÓPEZ", "NÚÑEZ", "RAMÍREZ", "ORTEGA", "PEÑA"};
    clsConexion cnx;
    if (!cnx.Conexion()) {
        return false;
    }
    TransaccionBD t(cnx);
    for (int i = 0; i < kCuentas - 2; ++i) {
        char linea[256];
        std::snprintf(linea, sizeof linea,
                      "insert into usuarios values ('usr%05d', '%s %s %s', 'jjm%05d', "
                      "getdate() + %d)",
                      i, nombres[i % 5], apellidos[(i / 5) % 5], apellidos[(i / 25) % 5], i,
                      i % 365);
        t.Ejecuta(linea);
    }
    return t.Termina();
}

} // namespace DatosGrandes
