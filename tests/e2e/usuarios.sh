#!/usr/bin/env bash
# The users screen driven as a person would, on the demo company: the administrator logs in,
# creates an account (stored encoded, with its expiry, one history row and the audit row "B2"
# in the administrator's name), tries a name that exists and is refused, deletes the new
# account, and gives a profile to another account and takes it away again. Each step is
# checked in the database file with the sqlite3 tool.
# shellcheck source=SCRIPTDIR/lib/comun.sh
source "$(dirname "$0")/lib/comun.sh"

# A click on the users screen at a point of its client area (below the menu bar).
clic() {
  xdotool mousemove --window "$USUARIOS" "$1" "$(($2 + MENU))" click 1
}

escribe() {
  clic "$1" "$2"
  xdotool type --delay 20 "$3"
}

# Types in the "Usuario" box of the list's filter bar, replacing what it held.
filtra_usuario() {
  clic 279 92
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  sleep 0.3
}

# Where the users screen's controls are, in its client area: the side bar, the list's filter
# bar, and the pages of the folder below the list, whose client area starts at (205, 455).
NUEVO=(914 504)
GUARDAR=(914 560)
BORRAR=(914 616)
CLAVE=(518 509)
DESCRIPCION=(519 537)
PASSWORD=(519 565)
CONFIRMACION=(519 593)
PAGINA_PERFILES=(359 443)
FILTRO_PERFILES=(459 527)   # the "Descripción" box of the system's profiles
SEGUNDO_ASIGNADO=(880 520)  # second row of the assigned profiles
AGREGAR=(605 531)
QUITAR=(605 611)
SALIR=(97 462)

llena_cuenta() {
  clic "${NUEVO[@]}"
  escribe "${CLAVE[@]}" "$1"
  escribe "${DESCRIPCION[@]}" "$2"
  escribe "${PASSWORD[@]}" "$3"
  escribe "${CONFIRMACION[@]}" "$3"
}

inicia_xvfb
prepara_carpeta
prepara_demo

inicia_programa
entra_como "Administrador" "admin123" "1-login"

USUARIOS="$(espera_ventana "^Usuarios$")"
MENU="$(alto_menu "$USUARIOS" 712)"
sleep 0.5
captura "2-usuarios"
grep -qx "Usuario=Administrador" config.ini || falla "config.ini no recuerda al usuario: $(cat config.ini)"

# A new account. "casa123" is stored as "li}j9<<".
llena_cuenta "maria01" "MARIA PRUEBA" "casa123"
captura "3-cuenta-nueva"
clic "${GUARDAR[@]}"
aviso="$(espera_mensaje)"
captura "4-datos-guardados"
responde "$aviso" Return
espera_sql "select descripcion, hex(password) = hex('li}j9<<'),
                   date(expiracion) = date('now', 'localtime', '+90 days')
            from usuarios where usuario = 'maria01' collate binary" "MARIA PRUEBA|1|1"
espera_sql "select count(*) from hpwd where usuario = 'maria01' collate binary" "1"
espera_sql "select usuario || ' ' || funcion || ' ' || opcion from bitacora
            where opcion = 'B2' collate binary" "Administrador B B2"

# A name that exists already: the database refuses it and the screen says why.
llena_cuenta "capturista" "OTRO CAPTURISTA" "casa123"
clic "${GUARDAR[@]}"
aviso="$(espera_mensaje)"
captura "5-nombre-repetido"
responde "$aviso" Return
espera_sql "select descripcion from usuarios where usuario = 'capturista' collate binary" \
  "LÓPEZ SÁNCHEZ JUAN CARLOS"
espera_sql "select count(*) from bitacora where opcion = 'B2' collate binary" "1"

# Deleting the new account: chosen through the filter bar, confirmed with "Sí".
filtra_usuario "capturista"
filtra_usuario "maria01"
captura "6-cuenta-elegida"
clic "${BORRAR[@]}"
pregunta="$(espera_mensaje)"
captura "7-pregunta-borrar"
responde "$pregunta" alt+s
aviso="$(espera_mensaje)"
captura "8-datos-borrados"
responde "$aviso" Return
espera_sql "select count(*) from usuarios where usuario = 'maria01' collate binary" "0"
espera_sql "select count(*) from hpwd where usuario = 'maria01' collate binary" "0"
espera_sql "select usuario from bitacora where opcion = 'B3' collate binary" "Administrador"

# A profile given to capturista ("JEFE DE PERSONAL", number 4) and taken away again.
filtra_usuario "capturista"
clic "${PAGINA_PERFILES[@]}"
escribe "${FILTRO_PERFILES[@]}" "jefe"
sleep 0.3
clic "${AGREGAR[@]}"
espera_sql "select idPerfil from perfil_usuarios where usuario = 'capturista' collate binary
            order by idPerfil" "$(printf '1\n4')"
espera_sql "select usuario from bitacora where opcion = 'B4' collate binary" "Administrador"
sleep 0.3
captura "9-perfil-asignado"
clic "${SEGUNDO_ASIGNADO[@]}"
sleep 0.3
clic "${QUITAR[@]}"
espera_sql "select idPerfil from perfil_usuarios where usuario = 'capturista' collate binary" "1"
espera_sql "select count(*) from bitacora where opcion = 'B4' collate binary" "1"
sleep 0.3
captura "10-perfil-quitado"

clic "${SALIR[@]}"
espera_fin_programa
echo "1 passed, 0 failed"
