#!/usr/bin/env bash
# The seven reports from the users screen, as a person would open them: the administrator
# logs in on the demo company (pressing "Nuevo" leaves today's audit row "B1"), picks each
# item of the side bar's report list, presses "Generar", and in the filter dialog presses
# "Generar" again. Each viewer is photographed into the test's output folder
# (N-visor-<report>.png), beside its dialog (N-dialogo-<report>.png). The first viewer is also
# checked to open beside its dialog and to answer keys while the dialog stays open.
# shellcheck source=SCRIPTDIR/lib/comun.sh
source "$(dirname "$0")/lib/comun.sh"

# Saves a screenshot of one window as $SALIDA/<name>.png.
captura_ventana() {
  import -window "$1" "$SALIDA/$2.png" 2>/dev/null || falla "no se pudo fotografiar $2"
}

# Waits (up to 20 s) for a viewer window that is not among those listed in $VISTOS, and
# leaves its id in $VISOR (no subshell, so that $VISTOS keeps it).
espera_visor_nuevo() {
  local id
  for _ in $(seq 1 200); do
    for id in $(xdotool search --onlyvisible --name "^Velkor$" 2>/dev/null || true); do
      if ! grep -qw "$id" <<<"$VISTOS"; then
        VISTOS="$VISTOS $id"
        VISOR="$id"
        return 0
      fi
    done
    sleep 0.1
  done
  falla "no apareció el visor del reporte"
}

# The viewer $2 stands beside its dialog $1 without covering it, wide enough to read a landscape
# page, and answers the keyboard while the dialog is still open (Ctrl++ zooms in: the page's
# picture changes). The screen with both is photographed as $3.
comprueba_junto() {
  local X Y WIDTH HEIGHT dx dy dw dh diferentes
  eval "$(xdotool getwindowgeometry --shell "$1")"
  dx=$X dy=$Y dw=$WIDTH dh=$HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$2")"
  if [ $((X + WIDTH)) -gt "$dx" ] && [ "$X" -lt $((dx + dw)) ] &&
    [ $((Y + HEIGHT)) -gt "$dy" ] && [ "$Y" -lt $((dy + dh)) ]; then
    falla "el visor ($X,$Y ${WIDTH}x$HEIGHT) tapa su diálogo ($dx,$dy ${dw}x$dh)"
  fi
  [ "$WIDTH" -ge 760 ] || falla "el visor mide $WIDTH de ancho"
  captura "$3"
  captura_ventana "$2" "zoom-antes"
  xdotool windowfocus --sync "$2" key ctrl+plus
  sleep 0.5
  captura_ventana "$2" "zoom-despues"
  diferentes="$(compare -metric AE "$SALIDA/zoom-antes.png" "$SALIDA/zoom-despues.png" null: 2>&1 || true)"
  [ "${diferentes%% *}" -gt 1000 ] 2>/dev/null ||
    falla "el visor no respondió a Ctrl++ con su diálogo abierto ($diferentes)"
  rm -f "$SALIDA/zoom-antes.png" "$SALIDA/zoom-despues.png"
}

# The report list: item caption, dialog caption, the dialog's "Generar" and "Salir" (centres
# in its client area), and a name for the pictures.
REPORTES=(
  "Bitacora por Fecha|Bitacora por Fecha|337 303|437 303|bitacora-fecha"
  "Bitacora por Función|Bitacora por Función|321 483|429 483|bitacora-funcion"
  "Bitacora por Usuario|Bitacora por Usuario|329 495|437 495|bitacora-usuario"
  "Usuario Expiración|Usuario Expiración|237 87|345 87|usuario-expiracion"
  "Permisos por Usuario|Permisos por Usuario|329 291|437 291|permisos"
  "Historico de Usuario|Historico de Usuario|329 311|437 311|historico"
  "Funciones/Opciones por Sistema|Reporte Función/Opción por Sistema|329 311|437 311|funciones-opciones"
)

inicia_xvfb
prepara_carpeta
prepara_demo
cp -r "$FUENTES/dist/Reportes" "$CARPETA/Reportes"

inicia_programa
entra_como "Administrador" "admin123"

USUARIOS="$(espera_ventana "^Usuarios$")"
MENU="$(alto_menu "$USUARIOS" 712)"
sleep 0.5
# "Nuevo" writes today's audit row, so the audit reports have something to show.
clic_en "$USUARIOS" 914 $((504 + MENU))
sleep 0.5

VISTOS=""
n=0
for reporte in "${REPORTES[@]}"; do
  # The item caption (first field) is not read: the list is walked by position.
  IFS="|" read -r _ titulo generar salir foto <<<"$reporte"
  # The list: its first item, then down to the one wanted.
  xdotool windowfocus --sync "$USUARIOS"
  clic_en "$USUARIOS" 80 $((263 + MENU))
  xdotool key Home
  for _ in $(seq 1 "$n"); do
    xdotool key Down
  done
  clic_en "$USUARIOS" 136 $((407 + MENU))

  dialogo="$(espera_ventana "^${titulo//\//\\/}$")"
  sleep 0.5
  n=$((n + 1))
  captura_ventana "$dialogo" "$n-dialogo-$foto"
  if [ "$foto" = "usuario-expiracion" ]; then
    # "A" a year later, so that the demo's passwords (valid for 90 days) are in the range.
    clic_en "$dialogo" 276 42
    xdotool key Up
  fi
  read -r x y <<<"$generar"
  clic_en "$dialogo" "$x" "$y"
  espera_visor_nuevo
  visor="$VISOR"
  sleep 1
  captura_ventana "$visor" "$n-visor-$foto"
  if [ "$n" -eq 1 ]; then
    comprueba_junto "$dialogo" "$visor" "0-junto-al-dialogo"
  fi
  # Out of the way of the side bar and of the next dialog (there is no window manager).
  xdotool windowmove "$visor" 0 640
  read -r x y <<<"$salir"
  clic_en "$dialogo" "$x" "$y"
  for _ in $(seq 1 100); do
    if ! xdotool search --onlyvisible --name "^${titulo//\//\\/}$" >/dev/null 2>&1; then
      break
    fi
    sleep 0.1
  done
done

[ "$(find "$SALIDA" -maxdepth 1 -name "*-visor-*.png" | wc -l)" -eq 7 ] || falla "faltan fotografías de visores"
grep -q "Error" "$SALIDA/programa.log" && falla "el programa informó un error: $(cat "$SALIDA/programa.log")"
captura "8-pantalla"
echo "1 passed, 0 failed"
