#!/usr/bin/env bash
# A first start without config.ini, driven as a person would: the connection fails and says
# so, the connection settings screen opens, the demo folder is typed, "Cargar" lists its
# company and "Aceptar" reaches the login screen of that company.
# shellcheck source=SCRIPTDIR/lib/comun.sh
source "$(dirname "$0")/lib/comun.sh"

inicia_xvfb
prepara_carpeta
prepara_demo_sin_config

inicia_programa
aviso="$(espera_ventana "^CONEXION NO REALIZADA\.$")"
captura "1-conexion-no-realizada"
xdotool windowfocus --sync "$aviso" key Return

config="$(espera_ventana "^Configuración$")"
captura "2-configuracion"
grep -qx "BD=master" config.ini || falla "config.ini no tiene BD=master: $(cat config.ini)"

# Client coordinates of the controls of the settings screen.
xdotool mousemove --window "$config" 150 18 click 1
xdotool type --delay 20 "$CARPETA/datos"
xdotool mousemove --window "$config" 360 17 click 1
sleep 1
captura "3-empresas-cargadas"
grep -qx "SERVER=$CARPETA/datos" config.ini || falla "SERVER no quedó escrito: $(cat config.ini)"
xdotool mousemove --window "$config" 259 235 click 1

espera_ventana "^Registro de Usuarios$" >/dev/null
sleep 0.5
captura "4-login-empresa-demo"
grep -qx "BD=empresa_demo" config.ini || falla "BD no quedó escrito: $(cat config.ini)"
echo "1 passed, 0 failed"
