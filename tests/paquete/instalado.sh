#!/usr/bin/env bash
# The Debian package as an administrator meets it: apt-get installs it, its menu entry's
# command opens the login screen of the demo company under Xvfb for a user with a new, empty
# HOME, and the administrator gets in. Starting again keeps what the user changed in the
# working folder, and a report file that a newer package changes is offered beside the user's
# as .nuevo. apt-get purge then leaves none of the package's files, and the user's folder.
# Usage: instalado.sh <package .deb> <source folder> <output folder>  (as root or with sudo)
set -euo pipefail
paquete="$1"
fuentes="$2"
salida="$3"
desktop=/usr/share/applications/rizeveriroredo.desktop
compartidos=/usr/share/rizeveriroredo

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

# The program is the menu entry's command, found on PATH as the desktop would find it.
set -- "$(dpkg-deb --fsys-tarfile "$paquete" | tar -xO ".$desktop" | sed -n 's/^Exec=//p')" \
  "$fuentes" "$salida"
# shellcheck source=SCRIPTDIR/../e2e/lib/comun.sh
source "$fuentes/tests/e2e/lib/comun.sh"

instalado=0
al_salir() {
  termina_todo
  if [ "$instalado" = 1 ]; then
    $SUDO apt-get purge -y -qq rizeveriroredo >/dev/null 2>&1 || true
  fi
}
trap al_salir EXIT

# Starts the menu entry's command and waits for the login screen.
abre_login() {
  inicia_programa
  espera_ventana "^Registro de Usuarios$" >/dev/null
}

cierra_programa() {
  kill "$PID_PROGRAMA"
  espera_fin_programa
}

# --- Installing ----------------------------------------------------------------------------
instalado=1
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$paquete" >/dev/null ||
  falla "apt-get no instaló $paquete"
desktop-file-validate "$desktop" || falla "la entrada del menú no es válida"
[ -f /usr/share/icons/hicolor/scalable/apps/rizeveriroredo.svg ] || falla "falta el icono"

# --- First start, with a new HOME ----------------------------------------------------------
rm -rf "$salida"
mkdir -p "$salida"
HOME="$(mktemp -d "$salida/casa.XXXXXX")"
export HOME
CARPETA="$HOME/Rizeveriroredo"
cd "$salida"
inicia_xvfb
abre_login
captura "1-login-empresa-demo"
grep -qx "BD=empresa_demo" "$CARPETA/config.ini" ||
  falla "config.ini no apunta a la demo: $(cat "$CARPETA/config.ini")"
diff -r "$compartidos/Reportes" "$CARPETA/Reportes" >/dev/null || falla "los reportes no se copiaron"
cmp -s "$compartidos/darededuvevovu.rev" "$CARPETA/darededuvevovu.rev" || falla "falta el manual"
entra_como "Administrador" "admin123"
espera_ventana "^Usuarios$" >/dev/null
captura "2-usuarios"
cierra_programa

# --- Starting again: the user's changes stay; a newer shipped report is offered beside ----
reporte="Reportes/rptPermisos.rpt"
echo "# ajustado por el administrador" >>"$CARPETA/$reporte"
cp "$CARPETA/$reporte" "$salida/ajustado.rpt"
cp "$CARPETA/config.ini" "$salida/config.ini"
abre_login
cierra_programa
cmp -s "$CARPETA/$reporte" "$salida/ajustado.rpt" || falla "se reemplazó el reporte ajustado"
[ ! -e "$CARPETA/$reporte.nuevo" ] || falla "se ofreció como nuevo el reporte que ya se tenía"

# What a newer package would bring (written over the installed file).
echo "# versión nueva" | $SUDO tee -a "$compartidos/$reporte" >/dev/null
abre_login
cierra_programa
cmp -s "$CARPETA/$reporte" "$salida/ajustado.rpt" || falla "la versión nueva reemplazó el ajustado"
cmp -s "$compartidos/$reporte" "$CARPETA/$reporte.nuevo" || falla "no se ofreció la versión nueva"
cmp -s "$CARPETA/config.ini" "$salida/config.ini" || falla "config.ini cambió al volver a abrir"

# --- Purging -------------------------------------------------------------------------------
$SUDO apt-get purge -y -qq rizeveriroredo >/dev/null || falla "apt-get purge falló"
instalado=0
estado="$(dpkg-query -W -f='${Status}' rizeveriroredo 2>/dev/null || true)"
case "$estado" in
  "" | *not-installed) ;;
  *) falla "el paquete quedó como «$estado»" ;;
esac
for ruta in /usr/bin/rizeveriroredo /usr/lib/rizeveriroredo "$compartidos" "$desktop" \
  /usr/share/icons/hicolor/scalable/apps/rizeveriroredo.svg /usr/share/doc/rizeveriroredo \
  /usr/share/man/man1/rizeveriroredo.1.gz; do
  [ ! -e "$ruta" ] || falla "quedó $ruta"
done
[ -f "$CARPETA/datos/empresa_demo.db" ] || falla "se borró la carpeta de trabajo del usuario"
echo "1 passed, 0 failed"
