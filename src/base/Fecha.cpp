/*
 * Date arithmetic and text forms for Fecha. DiasCiviles turns a date into a day count through
 * std::chrono; DiasHasta subtracts two such counts, and MasDias shifts one and turns it back into
 * a date. Texto, TextoIso and DesdeIso write and read the screen form and the database form.
 */
#include "base/Fecha.h"

#include "base/Plataforma.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long DiasCiviles(int anio, int mes, int dia) {
    using namespace std::chrono;
    // A day past the month's end counts on into the next month, so 31/02/2023 counts as
    // 03/03/2023.
    const sys_days d =
        year{anio} / month{static_cast<unsigned>(mes)} / day{static_cast<unsigned>(dia)};
    return d.time_since_epoch().count();
}

} // namespace

Fecha Fecha::Ahora() {
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments.
    const std::tm local = Plataforma::HoraLocal(std::time(nullptr));
    return Fecha{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                 local.tm_hour,        local.tm_min,     local.tm_sec};
}

Fecha Fecha::Hoy() {
    return Ahora().SoloFecha();
}

long Fecha::DiasHasta(const Fecha& otra) const {
    // The time of day is ignored, so from 31/12/2023 at any hour to 01/01/2024 gives 1.
    return DiasCiviles(otra.anio, otra.mes, otra.dia) - DiasCiviles(anio, mes, dia);
}

Fecha Fecha::MasDias(long dias) const {
    using namespace std::chrono;
    // Goes through the day count and back while keeping the time of day, so 28/02/2024 plus one
    // day gives 29/02/2024.
    const year_month_day ymd{sys_days{days{DiasCiviles(anio, mes, dia) + dias}}};
    return Fecha{static_cast<int>(ymd.year()),
                 static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())),
                 hora,
                 minuto,
                 segundo};
}

std::string Fecha::Texto() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dia, mes, anio);
    return buf;
}

std::string Fecha::TextoIso() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", anio, mes, dia, hora, minuto,
                  segundo);
    return buf;
}

bool Fecha::DesdeIso(const std::string& texto, Fecha& fecha) {
    Fecha f;
    char sep = ' ';
    // Anything after the seconds, such as ".fff", is never read. Three conversions mean a bare
    // date and seven mean date and time; "2024-01-02x" stops after four conversions and is
    // refused.
    const int leidos = std::sscanf(texto.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &f.anio, &f.mes,
                                   &f.dia, &sep, &f.hora, &f.minuto, &f.segundo);
    if (leidos != 3 && leidos != 7) {
        return false;
    }
    if (leidos == 3) {
        f.hora = f.minuto = f.segundo = 0;
    } else if (sep != ' ' && sep != 'T') {
        return false;
    }
    // Only the ranges are checked, not the length of the month. Seconds up to 60 admit a leap
    // second.
    if (f.mes < 1 || f.mes > 12 || f.dia < 1 || f.dia > 31 || f.hora > 23 || f.minuto > 59 ||
        f.segundo > 60) {
        return false;
    }
    fecha = f;
    return true;
}
