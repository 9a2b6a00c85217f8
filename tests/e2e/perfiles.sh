#!/usr/bin/env bash
# The profiles screen driven as a person would, on the demo company: the administrator logs
# in, goes from the users screen to the profiles screen, creates a NOMINA profile, grants it
# two companies, one payroll type and two cost centres, one whole function (double click on
# its "Acceso" cell) and one option of another; the screen opened afresh shows the same marks
# (read from the window's pixels: the green tick or the red cross); deleting the profile once
# it is assigned to a user is refused, and profile 6 refuses to be saved or deleted. Every
# step is checked in the database file with the sqlite3 tool.
# shellcheck source=SCRIPTDIR/lib/comun.sh
source "$(dirname "$0")/lib/comun.sh"

# A query's rows sorted and joined by blanks. (The demo's text columns sort by the program's
# own collation, which the sqlite3 tool lacks.)
filas_ordenadas() {
  sql "$1" | LC_ALL=C sort | paste -sd ' '
}

# Waits (up to 10 s) until a query's rows, sorted and joined, give the expected text.
espera_filas() {
  espera_sql "$1" "$2" filas_ordenadas
}

# Waits for a message box, takes a screenshot named $1 and answers it with key $2 (Return by
# default), then waits until it has gone.
mensaje() {
  local nombre="$1" id
  id="$(espera_mensaje)"
  sleep 0.2
  captura "$nombre"
  responde "$id" "${2:-Return}" "$nombre"
  sleep 0.2
}

# No message box may be on screen.
sin_mensaje() {
  sleep 0.5
  if xdotool search --onlyvisible --name "$MENSAJE" >/dev/null 2>&1; then
    falla "apareció un mensaje inesperado ($1)"
  fi
}

# Clicks and double clicks at a point of the profiles screen's client area (below its menu).
clic() {
  xdotool mousemove --window "$PERFILES" "$1" "$(($2 + MENU))" click 1
  sleep 0.3
}
doble() {
  xdotool mousemove --window "$PERFILES" "$1" "$(($2 + MENU))" click --repeat 2 --delay 60 1
  sleep 0.4
}

# Types in the "Descripción" box of the profile list's filter bar, replacing what it held.
filtra_perfiles() {
  clic "${FILTRO_PERFILES[@]}"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 20 "$1"
  sleep 0.5
}

# The mark drawn in an "Acceso" cell given by its top-left corner and size in the client area:
# "si" (green tick), "no" (red cross) or "?".
marca() {
  local x="$1" y="$2" ancho="$3" alto="$4"
  import -window "$PERFILES" -depth 8 "$SALIDA/pixeles.png" 2>/dev/null
  convert "$SALIDA/pixeles.png" -crop "${ancho}x${alto}+${x}+$((y + MENU))" +repage -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 {
        r = $3; g = $4; b = $5
        if (g > r + 40 && g > b + 20) verde++
        else if (r > g + 60 && r > b + 60) rojo++
      }
      END {
        if (verde > 5 && verde > rojo) print "si"
        else if (rojo > 5 && rojo > verde) print "no"
        else print "?"
      }'
}

# Expects the marks of consecutive rows of a list: $1 the list's name, $2 x, $3 y of the
# first cell, $4 width, then one expected mark per row (rows are 20 pixels apart).
marcas() {
  local lista="$1" x="$2" y="$3" ancho="$4" fila=0 obtenida
  shift 4
  for esperada in "$@"; do
    obtenida="$(marca "$x" $((y + fila * 20)) "$ancho" 18)"
    [ "$obtenida" = "$esperada" ] ||
      falla "$lista, fila $((fila + 1)): marca «$obtenida», se esperaba «$esperada»"
    fila=$((fila + 1))
  done
}

# Where the profiles screen's controls are, in its client area.
USUARIOS_BTN=(100 73)
PERFILES_BTN=(100 125)
NUEVO=(912 177)
GUARDAR=(912 205)
BORRAR=(912 233)
DESCRIPCION=(428 206)
FILTRO_PERFILES=(468 88)
PAGINA=(241 265 325 265 463 265) # "Funciones", "Empresas", "Nóminas y Centros de costos"
GUARDAR_EMPRESAS=(911 624)
GUARDAR_NOMINAS=(531 625)
GUARDAR_CENTROS=(923 625)
# Centres of the "Acceso" cells of the first row; the next rows are 20 pixels below.
FUNCION=(272 404)
OPCION=(659 404)
EMPRESA=(262 392) # its images are drawn at the left of the cell
NOMINA=(276 396)
CENTRO=(668 396)
# Top-left corner and width of those cells, for reading their marks.
CELDA_FUNCION=(243 395 60)
CELDA_OPCION=(627 395 65)
CELDA_EMPRESA=(247 383 76)
CELDA_NOMINA=(247 387 59)
CELDA_CENTRO=(639 387 59)

pagina() {
  clic "${PAGINA[$((2 * $1 - 2))]}" "${PAGINA[$((2 * $1 - 1))]}"
}
# x y n: a click and a double click on row n (from 1) of a list whose first row is at x y.
clic_fila() {
  clic "$1" $(($2 + 20 * ($3 - 1)))
}
doble_fila() {
  doble "$1" $(($2 + 20 * ($3 - 1)))
}

inicia_xvfb
prepara_carpeta
prepara_demo

inicia_programa
entra_como "Administrador" "admin123"

usuarios="$(espera_ventana "^Usuarios$")"
MENU_USUARIOS="$(alto_menu "$usuarios" 712)"
sleep 0.5
xdotool mousemove --window "$usuarios" "${PERFILES_BTN[0]}" $((PERFILES_BTN[1] + MENU_USUARIOS)) click 1

PERFILES="$(espera_ventana "^Perfiles$")"
MENU="$(alto_menu "$PERFILES" 728)"
sleep 0.5
captura "1-perfiles"

# A new profile of NOMINA (the system "Nuevo" chooses).
clic "${NUEVO[@]}"
clic "${DESCRIPCION[@]}"
xdotool type --delay 20 "PERFIL E2E"
captura "2-perfil-nuevo"
clic "${GUARDAR[@]}"
mensaje "3-datos-guardados"
ID="$(sql "select idPerfil from perfiles where descripcion = 'PERFIL E2E' collate binary")"
[ -n "$ID" ] || falla "el perfil nuevo no quedó guardado"
espera_sql "select sistema || ' ' || empresas || ' ' || nomina || ' ' || actualizar || sueldo
            from perfiles where idPerfil = $ID" "NOM {} {} SN"

# Companies 1 and 2.
pagina 2
doble_fila "${EMPRESA[@]}" 1
doble_fila "${EMPRESA[@]}" 2
captura "4-empresas"
clic "${GUARDAR_EMPRESAS[@]}"
mensaje "5-empresas-guardadas"
espera_sql "select empresas from perfiles where idPerfil = $ID" "{1,2}"

# Payroll type 2 and the first and third cost centres.
pagina 3
doble_fila "${NOMINA[@]}" 2
clic "${GUARDAR_NOMINAS[@]}"
mensaje "6-nominas-guardadas"
espera_sql "select nomina from perfiles where idPerfil = $ID" "{2}"
doble_fila "${CENTRO[@]}" 1
doble_fila "${CENTRO[@]}" 3
captura "7-centros"
clic "${GUARDAR_CENTROS[@]}"
mensaje "8-centros-guardados"
espera_filas "select centro from perfil_centro where idPerfil = $ID" \
  "01000000000101 01000000000103"

# The whole function E (second row) by double click, then option N1 of function N.
pagina 1
doble_fila "${FUNCION[@]}" 2
clic_fila "${FUNCION[@]}" 3
doble_fila "${OPCION[@]}" 1
captura "9-funciones"
sin_mensaje "al conceder funciones"
espera_filas "select funcion || '/' || opcion from perfil_funcion where idPerfil = $ID" \
  "E/E1 E/E2 E/E3 N/N1"
espera_filas "select opcion from bitacora where usuario = 'Administrador' collate binary" \
  "A1 A5 A6 A7"

# On the users screen the new profile goes to "Administrador" (who holds no NOMINA profile);
# then the profiles screen opened afresh shows the same marks.
clic "${USUARIOS_BTN[@]}"
usuarios="$(espera_ventana "^Usuarios$")"
sleep 0.5
en_usuarios() {
  xdotool mousemove --window "$usuarios" "$1" $(($2 + MENU_USUARIOS)) click 1
  sleep 0.3
}
en_usuarios 279 92 # the "Usuario" box of the accounts list's filter bar
xdotool key ctrl+a
xdotool type --delay 20 "Administrador"
sleep 0.3
en_usuarios 359 443 # the page of the user's profiles
en_usuarios 459 527 # the "Descripción" box of the system's profiles
xdotool type --delay 20 "E2E"
sleep 0.3
en_usuarios 605 531 # "Agregar"
espera_filas "select usuario from perfil_usuarios where idPerfil = $ID" "Administrador"
captura "10-perfil-asignado"
en_usuarios "${PERFILES_BTN[@]}"
PERFILES="$(espera_ventana "^Perfiles$")"
sleep 0.5
filtra_perfiles "E2E"
captura "11-perfil-recargado"
marcas "funciones" "${CELDA_FUNCION[@]}" no si si no
clic_fila "${FUNCION[@]}" 3
marcas "opciones de N" "${CELDA_OPCION[@]}" si no
pagina 2
captura "12-empresas-recargadas"
marcas "empresas" "${CELDA_EMPRESA[@]}" si si no
pagina 3
captura "13-nominas-y-centros-recargados"
marcas "nóminas" "${CELDA_NOMINA[@]}" no si no no
marcas "centros" "${CELDA_CENTRO[@]}" si no si no no no

# Deleting it now is refused, after the question.
clic "${BORRAR[@]}"
mensaje "14-pregunta-borrar" alt+s
mensaje "15-borrar-rechazado"
espera_sql "select count(*) from perfiles where idPerfil = $ID" "1"
espera_sql "select count(*) from perfil_funcion where idPerfil = $ID" "4"

# Profile 6 refuses a save and a delete (no question for the delete).
filtra_perfiles "ADMINISTRADOR"
captura "16-perfil-administrador"
clic "${GUARDAR[@]}"
mensaje "17-administrador-no-se-guarda"
clic "${BORRAR[@]}"
mensaje "18-administrador-no-se-borra"
sin_mensaje "tras la negativa a borrar"
espera_sql "select descripcion || ' ' || sistema from perfiles where idPerfil = 6" \
  "ADMINISTRADOR DE USUARIOS US"
espera_sql "select count(*) from bitacora where opcion collate binary in ('A2', 'A3')" "0"
clic 97 462 # "Salir"
espera_fin_programa
espera_sql "select count(*) from perfil_funcion where idPerfil = 6" "14"
echo "1 passed, 0 failed"
