#!/usr/bin/env bash
# Checks, without a Windows machine, what can be checked here of the Windows build: Debian's
# MinGW-w64 g++ cross-compiles for 64-bit Windows, into build-mingw/,
#   - every source of the libraries without Qt (base, with the platform file, data, accounts,
#     tools, the report engine), with the project's warnings as errors;
#   - the base tests, with GoogleTest from its Debian sources, and a check of the platform
#     file, both linked and run with Wine (wine64) when it is installed;
#   - GeneraDemo, linked as far as it goes: Debian has no Windows build of SOCI or SQLite, so
#     their headers are the Linux packages' (the same on every system) and the link must fail
#     on their symbols alone; any other missing symbol fails this script.
# Debian has no Windows build of Qt either: the screens are not compiled here.
# Installs what it needs first (scripts/instalar.sh --windows).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

"$raiz/scripts/instalar.sh" --windows
cxx=x86_64-w64-mingw32-g++-posix
ar=x86_64-w64-mingw32-ar
salida="$raiz/build-mingw"
mkdir -p "$salida/obj" "$salida/terceros/soci"

# SOCI's headers as vcpkg builds it for this program (SQLite backend, no Boost), and SQLite's.
for h in /usr/include/soci/*; do
  [ "$(basename "$h")" = "soci-config.h" ] || ln -sfn "$h" "$salida/terceros/soci/"
done
printf '%s\n' '#pragma once' '#define SOCI_HAVE_CXX11' '#define SOCI_HAVE_SQLITE3' \
  >"$salida/terceros/soci/soci-config.h"
ln -sf /usr/include/sqlite3.h "$salida/terceros/sqlite3.h"

# data/Esquema.cpp, as src/CMakeLists.txt makes it from the two schema scripts.
esquema="$(<src/data/Esquema.cpp.in)"
esquema="${esquema/@RZ_ESQUEMA_SQLITE@/"$(<src/data/esquema-sqlite.sql)"}"
esquema="${esquema/@RZ_ESQUEMA_SQLSERVER@/"$(<src/data/esquema-sqlserver.sql)"}"
printf '%s\n' "$esquema" >"$salida/Esquema.cpp"

# The project's warnings (CMakeLists.txt), as errors.
banderas=(-std=c++20 -O1 -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough
  -Werror -I src -I "$salida/terceros")
export cxx salida
export BANDERAS="${banderas[*]}"

# Compiles source $1 into obj/<its path with / as _>.o, printing the source on failure.
compila() {
  local objeto
  objeto="$salida/obj/$(echo "${1#"$salida"/}" | tr '/' '_').o"
  # shellcheck disable=SC2086 # BANDERAS is a list of words
  "$cxx" $BANDERAS -c "$1" -o "$objeto" || {
    echo "FALLÓ: $1" >&2
    return 1
  }
}
export -f compila

nombres=(rz_base rz_data rz_accounts rz_tools rz_motor)
carpetas=(src/base src/data src/accounts src/tools src/reports/motor)
fuentes=("$salida/Esquema.cpp")
for carpeta in "${carpetas[@]}"; do
  fuentes+=("$carpeta"/*.cpp)
done
echo "Compilando ${#fuentes[@]} fuentes para Windows..."
# shellcheck disable=SC2016 # $0 is expanded by the bash that xargs starts
printf '%s\0' "${fuentes[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'compila "$0"'

objeto() { echo "$salida/obj/$(echo "${1#"$salida"/}" | tr '/' '_').o"; }
for i in "${!nombres[@]}"; do
  nombre="${nombres[$i]}"
  objetos=()
  for f in "${carpetas[$i]}"/*.cpp; do
    [ "$(basename "$f")" = "GeneraDemo.cpp" ] || objetos+=("$(objeto "$f")")
  done
  if [ "$nombre" = rz_data ]; then
    objetos+=("$(objeto "$salida/Esquema.cpp")")
  fi
  rm -f "$salida/lib$nombre.a"
  "$ar" rcs "$salida/lib$nombre.a" "${objetos[@]}"
  echo "  lib$nombre.a: ${#objetos[@]} objetos"
done

# Programs are linked whole (no MinGW DLLs to carry along) and run in a Wine prefix of their own.
enlaza() { "$cxx" -static -o "$@"; }
# Debian's wine64 package installs Wine off the PATH; the wine package adds the command.
vino="$(command -v wine || true)"
if [ -z "$vino" ] && [ -x /usr/lib/wine/wine64 ]; then
  vino=/usr/lib/wine/wine64
fi
if [ -n "$vino" ] && [ ! -d "$salida/wine" ]; then
  WINEPREFIX="$salida/wine" WINEDEBUG=-all "$vino" wineboot --init >/dev/null 2>&1 || true
fi
corre() {
  if [ -n "$vino" ]; then
    WINEPREFIX="$salida/wine" WINEDEBUG=-all "$vino" "$@"
  else
    echo "  (wine64 no está instalado: $(basename "$1") no se ejecuta)"
  fi
}

echo "Pruebas de base:"
gtest=/usr/src/googletest/googletest
if [ ! -f "$salida/obj/gtest-all.o" ]; then
  "$cxx" -std=c++20 -O1 -I "$gtest/include" -I "$gtest" -c "$gtest/src/gtest-all.cc" \
    -o "$salida/obj/gtest-all.o"
fi
pruebas=()
for f in tests/base/*.cpp tests/support/core/main.cpp; do
  "$cxx" -std=c++20 -O1 -I src -I "$gtest/include" -c "$f" -o "$salida/obj/prueba_$(basename "$f").o"
  pruebas+=("$salida/obj/prueba_$(basename "$f").o")
done
enlaza "$salida/test_base.exe" "${pruebas[@]}" "$salida/librz_base.a" "$salida/obj/gtest-all.o" \
  -ldbghelp
corre "$salida/test_base.exe" --gtest_brief=1

echo "Archivo de plataforma:"
"$cxx" -std=c++20 -O1 -I src -c tests/windows/PlataformaWindows.cpp \
  -o "$salida/obj/PlataformaWindows.o"
enlaza "$salida/plataforma.exe" "$salida/obj/PlataformaWindows.o" \
  "$(objeto src/base/Plataforma.cpp)" -ldbghelp
corre "$salida/plataforma.exe"

echo "GeneraDemo.exe:"
if enlaza "$salida/GeneraDemo.exe" "$(objeto src/tools/GeneraDemo.cpp)" "$salida/librz_tools.a" \
  "$salida/librz_accounts.a" "$salida/librz_data.a" "$salida/librz_base.a" -lodbc32 -ldbghelp \
  2>"$salida/GeneraDemo.enlace"; then
  echo "  enlazó (¿hay ya SOCI y SQLite para MinGW?)"
else
  faltan="$(grep -o "undefined reference to \`[^']*'" "$salida/GeneraDemo.enlace" | sort -u)"
  otros="$(grep -v -e '`soci::' -e '`sqlite3_' <<<"$faltan" || true)"
  if [ -n "$otros" ] || [ -z "$faltan" ]; then
    cat "$salida/GeneraDemo.enlace" >&2
    echo "compilar-windows: GeneraDemo no enlaza por algo más que SOCI y SQLite" >&2
    exit 1
  fi
  echo "  no enlaza, como se espera, sólo por SOCI ($(grep -c '`soci::' <<<"$faltan") símbolos)" \
    "y SQLite ($(grep -c '`sqlite3_' <<<"$faltan") símbolos), que Debian no trae para Windows."
fi
echo "compilar-windows: correcto."
