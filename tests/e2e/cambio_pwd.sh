#!/usr/bin/env bash
# Password expiry and the policy screen, driven as a person would. The demo administrator,
# whose password expired two days ago, logs in, is asked, changes the password and lands on
# the users screen, from which the policy screen and the manual open. Then the demo's
# "capturista", who holds no profile of this system (so no "C1"), logs in and cannot open
# the policy screen.
# shellcheck source=SCRIPTDIR/lib/comun.sh
source "$(dirname "$0")/lib/comun.sh"

inicia_xvfb
prepara_carpeta
prepara_demo
cp -r "$FUENTES/dist/." "$CARPETA/"

# sqlite3 does not know the program's collation of account names: compare them as binary.
sql "update usuarios set expiracion = datetime('now', 'localtime', '-2 days')
      where usuario collate binary = 'Administrador'"

# Clicks below are in client coordinates; the main screens' menu bar adds 18 pixels at the top.

# --- The administrator, with an expired password ------------------------------------------
inicia_programa
entra_como "Administrador" "admin123"
pregunta="$(espera_ventana "^Rizeveriroredo$")"
sleep 0.3
captura "1-pregunta-password-expirado"
grep -qx "Usuario=Administrador" config.ini || falla "config.ini no tiene el usuario: $(cat config.ini)"
xdotool windowfocus --sync "$pregunta" key alt+s

cambio="$(espera_ventana "^Cambiar Password$")"
sleep 0.3
captura "2-cambiar-password"
clic_en "$cambio" 219 70
xdotool type --delay 20 "admin123"
clic_en "$cambio" 219 102
xdotool type --delay 20 "nuevo456"
clic_en "$cambio" 219 134
xdotool type --delay 20 "nuevo456"
captura "3-cambiar-password-lleno"
clic_en "$cambio" 105 187

usuarios="$(espera_ventana "^Usuarios$")"
sleep 0.5
captura "4-usuarios"
if xdotool search --onlyvisible --name "^Cambiar Password$" >/dev/null 2>&1; then
  falla "el diálogo de cambio de password sigue abierto"
fi
# "nuevo456" encoded (+9, +8, +10, ... on each code), one more history row, a new expiry
# 90 days ahead, and no audit row for a password change.
[ "$(sql "select hex(password) from usuarios where usuario collate binary = 'Administrador'")" = \
  "777D6F7F773E3E3E" ] || falla "el password guardado no es el nuevo"
[ "$(sql "select count(*) from hpwd where usuario collate binary = 'Administrador'")" = 2 ] ||
  falla "el historial no tiene el password nuevo"
[ "$(sql "select count(*) from usuarios where usuario collate binary = 'Administrador'
           and expiracion > datetime('now', 'localtime', '+89 days')")" = 1 ] ||
  falla "la expiración no se renovó"
[ "$(sql "select count(*) from bitacora")" = 0 ] || falla "el cambio de password dejó bitácora"

# "Configuración" on the side bar opens the policy screen beside the users screen.
clic_en "$usuarios" 101 195
politica="$(espera_ventana "^Configuración$")"
sleep 0.3
captura "5-politica-de-passwords"
clic_en "$politica" 181 197

# Ayuda / Manual: no desktop program for the file here, so the help window shows it.
ayuda="$(elige_menu "$usuarios" 77 8 1 "^Manual de Rizeveriroredo$")"
sleep 0.3
captura "6-manual"
clic_en "$ayuda" 714 581

clic_en "$usuarios" 97 462
espera_fin_programa

# --- A user without "C1" ------------------------------------------------------------------
inicia_programa
entra_como "capturista" "nomina1"
usuarios="$(espera_ventana "^Usuarios$")"
sleep 0.5
captura "7-usuarios-sin-permisos"
clic_en "$usuarios" 101 195
sleep 1.5
if xdotool search --onlyvisible --name "^Configuración$" >/dev/null 2>&1; then
  falla "un usuario sin C1 abrió la política de passwords"
fi
captura "8-configuracion-deshabilitada"
clic_en "$usuarios" 97 462
espera_fin_programa
echo "1 passed, 0 failed"
