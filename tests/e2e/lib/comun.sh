#!/usr/bin/env bash
# Shared helpers for the real-window tests: a private Xvfb display, the program started in a
# fresh working folder with the demo company, waiting for windows by title, logging in,
# message boxes, queries on the demo database, screenshots, and cleaning up on exit.
# Usage: a test script sources this file and is run as
#   script.sh <program> <source folder> <output folder>
set -euo pipefail

PROGRAMA="$1" # the built program
# shellcheck disable=SC2034 # read by the test scripts
FUENTES="$2"  # the source tree (dist/ holds the files installed beside the program)
SALIDA="$3"   # where screenshots and the working folder go
MENSAJE="^Rizeveriroredo$" # message boxes carry the application's title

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
  DISPLAY=":$(head -n1 "$archivo")"
  export DISPLAY
  rm -f "$archivo"
}

# Makes an empty working folder under the test's output folder and enters it; the pictures
# of an earlier run go.
prepara_carpeta() {
  mkdir -p "$SALIDA"
  rm -f "$SALIDA"/*.png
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

# A click at a point of a window's client area.
clic_en() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The height of the menu bar of window $1, whose client area below it is $2 pixels high
# (the main screens' controls are placed from below their menu bar).
alto_menu() {
  local HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((HEIGHT - $2))
}

# Opens the menu at client point ($2, $3) of window $1, moves $4 items down and chooses that
# item, until a window titled $5 is visible (a menu opened while the machine is busy may not
# have taken the keyboard yet, so the choice is tried again). Prints the new window's id.
elige_menu() {
  local ventana="$1" x="$2" y="$3" abajo="$4" titulo="$5" id intento
  for intento in 1 2 3; do
    clic_en "$ventana" "$x" "$y"
    sleep $((intento))
    for _ in $(seq 1 "$abajo"); do
      xdotool key Down
    done
    xdotool key Return
    id="$(timeout 5 xdotool search --sync --onlyvisible --name "$titulo" 2>/dev/null | head -n1 || true)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    xdotool key Escape
  done
  falla "el menú no abrió la ventana «$titulo»"
}

# Waits for the login screen, types user $1 and password $2 and presses "Entrar". With $3,
# a screenshot of that name is taken before pressing it.
entra_como() {
  local login
  login="$(espera_ventana "^Registro de Usuarios$")"
  clic_en "$login" 246 178
  xdotool key ctrl+a # the screen may offer the last user's name
  xdotool type --delay 20 "$1"
  clic_en "$login" 247 206
  xdotool type --delay 20 "$2"
  if [ $# -ge 3 ]; then
    captura "$3"
  fi
  clic_en "$login" 75 255
}

# Waits (up to 20 s) for a message box and prints its id.
espera_mensaje() {
  local id
  for _ in $(seq 1 200); do
    id="$(xdotool search --onlyvisible --name "$MENSAJE" 2>/dev/null | head -n1 || true)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  falla "no apareció ningún mensaje"
}

# Answers message box $1 with key $2 and waits until that box has gone (the next message
# may already be up). $3, when given, names the message in the failure.
responde() {
  local id="$1" tecla="$2"
  xdotool windowfocus --sync "$id" key "$tecla"
  for _ in $(seq 1 100); do
    if ! xdotool search --onlyvisible --name "$MENSAJE" 2>/dev/null | grep -qx "$id"; then
      return 0
    fi
    sleep 0.1
  done
  falla "el mensaje ${3:+«$3» }no se cerró"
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

# Puts the demo company (datos/ and a config.ini pointing at it) into the working folder.
prepara_demo() {
  "$(dirname "$PROGRAMA")/GeneraDemo" datos >/dev/null || falla "no se pudo generar la demo"
}

# Runs a query on the demo company's database file and prints its rows.
sql() {
  sqlite3 "$CARPETA/datos/empresa_demo.db" "$1"
}

# Waits (up to 10 s) until query $1 gives the text $2. $3 names the function that runs the
# query and prints its result (sql by default).
espera_sql() {
  local consulta="$1" esperado="$2" lector="${3:-sql}" obtenido=""
  for _ in $(seq 1 100); do
    obtenido="$("$lector" "$consulta" 2>/dev/null || true)"
    if [ "$obtenido" = "$esperado" ]; then
      return 0
    fi
    sleep 0.1
  done
  falla "«$consulta» dio «$obtenido», se esperaba «$esperado»"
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
