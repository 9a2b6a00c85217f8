#!/usr/bin/env bash
# Builds the two libFuzzer targets into build-fuzz/ and runs each for a while over a copy of
# its seed corpus. Exits non-zero when a fuzzer finds a fault; the input that shows it stays
# in build-fuzz/. Usage: tests/fuzz/fuzz.sh [seconds per target, default 20]
# With FUZZ_OMITIR_SIN_CLANG=1, a machine without clang or its fuzzer runtime skips instead
# of failing.
set -euo pipefail

segundos="${1:-20}"
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
fuentes="$raiz/src"
salida="$raiz/build-fuzz"
cxx="${CLANGXX:-clang++}"
banderas=(-std=c++20 -g -O1 "-fsanitize=fuzzer,address,undefined" -I "$fuentes")

falta() {
  if [ "${FUZZ_OMITIR_SIN_CLANG:-0}" = "1" ]; then
    echo "fuzz: omitido: $1"
    exit 0
  fi
  echo "fuzz: $1 (instale clang y libclang-rt-14-dev, o FUZZ_OMITIR_SIN_CLANG=1)" >&2
  exit 1
}

mkdir -p "$salida"
command -v "$cxx" >/dev/null 2>&1 || falta "no se encuentra $cxx"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$salida/prueba_enlace.cpp"
"$cxx" -fsanitize=fuzzer "$salida/prueba_enlace.cpp" -o "$salida/prueba_enlace" 2>/dev/null ||
  falta "$cxx no enlaza con -fsanitize=fuzzer"

# The .cpp files of src/ that a source needs, following its includes.
necesarias() {
  local -A vistos=()
  local pendientes=("$@") actual h cpp
  while [ ${#pendientes[@]} -gt 0 ]; do
    actual="${pendientes[0]}"
    pendientes=("${pendientes[@]:1}")
    [ -n "${vistos[$actual]:-}" ] && continue
    vistos[$actual]=1
    if [[ "$actual" == "$fuentes"/* ]]; then
      echo "$actual"
    fi
    while read -r h; do
      if [ -f "$fuentes/$h.h" ]; then
        pendientes+=("$fuentes/$h.h")
      fi
      cpp="$fuentes/$h.cpp"
      if [ -f "$cpp" ]; then
        pendientes+=("$cpp")
      fi
    done < <(sed -n 's/^#include "\([^"]*\)\.h"/\1/p' "$actual")
  done
}

# Rebuilds a target only when one of its sources is newer than it.
construye() {
  local nombre="$1" binario="$salida/$1" nuevo=0 f
  local todos=("$raiz/tests/fuzz/$nombre.cpp")
  mapfile -t -O 1 todos < <(necesarias "$raiz/tests/fuzz/$nombre.cpp")
  local cpps=()
  for f in "${todos[@]}"; do
    if [[ "$f" == *.cpp ]]; then
      cpps+=("$f")
    fi
    if [ ! -f "$binario" ] || [ "$f" -nt "$binario" ]; then
      nuevo=1
    fi
  done
  if [ "$nuevo" = 1 ]; then
    echo "fuzz: compilando $nombre"
    "$cxx" "${banderas[@]}" "${cpps[@]}" -o "$binario.tmp"
    mv "$binario.tmp" "$binario"
  fi
}

# Runs a target over a fresh copy of its seeds; new inputs go to the copy, never to the repo.
ejecuta() {
  local nombre="$1" corpus="$2" largo="$3"
  local trabajo="$salida/corpus-$corpus" registro="$salida/$nombre.log"
  rm -rf "$trabajo"
  mkdir -p "$trabajo"
  cp "$raiz/tests/fuzz/corpus/$corpus/"* "$trabajo/"
  echo "fuzz: $nombre durante $segundos s"
  # A fixed seed: the same code gets the same inputs, so a run that passed passes again (set
  # FUZZ_SEMILLA=0 for a new one each time, as when fuzzing by hand).
  if ! (cd "$salida" && "./$nombre" -max_total_time="$segundos" -max_len="$largo" -timeout=10 \
    -seed="${FUZZ_SEMILLA:-1}" -rss_limit_mb=2048 -artifact_prefix="$salida/$nombre-" \
    -print_final_stats=1 "$trabajo" >"$registro" 2>&1); then
    tail -n 40 "$registro" >&2
    local fallo
    fallo="$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$registro" | tail -n 1)"
    echo "fuzz: $nombre encontró un fallo: ${fallo:-ver $registro}" >&2
    return 1
  fi
  grep -E '^stat::number_of_executed_units' "$registro" || true
}

construye fuzz_ini
construye fuzz_traductor
estado=0
ejecuta fuzz_ini ini 4096 || estado=1
ejecuta fuzz_traductor traductor 4096 || estado=1
exit "$estado"
