#!/usr/bin/env bash
# Smoke test: the built program opens its first real window under Xvfb.
# shellcheck source=SCRIPTDIR/lib/comun.sh
source "$(dirname "$0")/lib/comun.sh"

inicia_xvfb
prepara_carpeta
inicia_programa
ventana="$(espera_ventana "Rizeveriroredo|Registro de Usuarios|Configuración|CONEXION NO REALIZADA")"
captura "primera-ventana"
echo "ventana $ventana: $(xdotool getwindowname "$ventana")"
echo "1 passed, 0 failed"
