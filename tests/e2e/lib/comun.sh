#!/usr/bin/env bash
# Shared helpers for the real-window tests: a private Xvfb display, the program started in a
# fresh working folder, waiting for windows by title, screenshots, and cleaning up on exit.
# Usage from a test script: source this file after setting PROGRAMA, FUENTES and SALIDA.
set -euo pipefail

PIDS_A_TERMINAR=()

termina_todo() {
  for pid in "${PIDS_A_TERMINAR[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  sleep 0.3
  for pid in "${PIDS_A_TERMINAR[@]}"; do
    kill -9 "$pid" 2>/dev/null || true
  done
}
trap termina_todo EXIT

falla() {
  echo "FALLO: $*" >&2
  captura "fallo" || true
  exit 1
}

# Starts Xvfb on the first free display and exports DISPLAY.
inicia_xvfb() {
  local archivo
  archivo="$(mktemp)"
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$archivo" >/dev/null 2>&1 &
  PIDS_A_TERMINAR+=("$!")
  for _ in $(seq 1 100); do
    if [ -s "$archivo" ]; then
      break
    fi
    sleep 0.1
  done
  [ -s "$archivo" ] || falla "Xvfb no arrancó"
  export DISPLAY=":$(head -n1 "$archivo")"
  rm -f "$archivo"
}

# Makes an empty working folder under the test's output folder and enters it.
prepara_carpeta() {
  mkdir -p "$SALIDA"
  CARPETA="$SALIDA/trabajo"
  rm -rf "$CARPETA"
  mkdir -p "$CARPETA"
  cd "$CARPETA"
}

# Starts the program in the current folder, in the background.
inicia_programa() {
  QT_QPA_PLATFORM=xcb "$PROGRAMA" >"$SALIDA/programa.log" 2>&1 &
  PID_PROGRAMA=$!
  PIDS_A_TERMINAR+=("$PID_PROGRAMA")
}

# Waits (up to 20 s) for a visible window whose title matches, and prints its id.
espera_ventana() {
  local titulo="$1" id
  id="$(timeout 20 xdotool search --sync --onlyvisible --name "$titulo" 2>/dev/null | head -n1)" ||
    falla "no apareció la ventana «$titulo»"
  echo "$id"
}

# Saves a screenshot of the whole screen as $SALIDA/<name>.png.
captura() {
  import -window root "$SALIDA/$1.png" 2>/dev/null
}

# Waits (up to 10 s) for the program to end by itself.
espera_fin_programa() {
  for _ in $(seq 1 100); do
    if ! kill -0 "$PID_PROGRAMA" 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  falla "el programa no terminó"
}

# Puts the demo company folder (datos/) into the working folder, without a config.ini.
prepara_demo_sin_config() {
  local generador
  generador="$(dirname "$PROGRAMA")/GeneraDemo"
  local tmp
  tmp="$(mktemp -d)"
  (cd "$tmp" && "$generador" datos >/dev/null) || falla "no se pudo generar la demo"
  mv "$tmp/datos" "$CARPETA/datos"
  rm -rf "$tmp"
}
