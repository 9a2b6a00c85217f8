#pragma once

#include <compare>
#include <string>

// A calendar date with an optional time of day, as the database hands it back.
struct Fecha {
    int anio = 1900;
    int mes = 1;
    int dia = 1;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;

    // The client's local date and time now.
    static Fecha Ahora();
    // Today at midnight on the client's clock.
    static Fecha Hoy();

    Fecha SoloFecha() const { return Fecha{anio, mes, dia, 0, 0, 0}; }
    // Whole days from this date to `otra`, the time of day not counted.
    long DiasHasta(const Fecha& otra) const;
    Fecha MasDias(long dias) const;

    // "DD/MM/YYYY", as the screens show dates.
    std::string Texto() const;
    // "YYYY-MM-DD HH:MM:SS", as the databases take them.
    std::string TextoIso() const;
    // Reads "YYYY-MM-DD[ HH:MM:SS[.fff]]" or "YYYY-MM-DDTHH:MM:SS"; false when it is not a date.
    static bool DesdeIso(const std::string& texto, Fecha& fecha);

    auto operator<=>(const Fecha&) const = default;
};
