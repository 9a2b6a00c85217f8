#!/usr/bin/env bash
# Prepares a working folder: the report files and the help file, and, on a first start,
# the demo company database with a config.ini pointing at it. Never overwrites a user's file.
#
#   preparar-carpeta.sh <folder> [<files to copy> <demo generator>]
#
# By default the files come from this source tree's dist/ and the generator is build/GeneraDemo;
# the installed launcher (empaque/rizeveriroredo) passes the installed ones.
#
# A shipped file that differs from the folder's copy is left alone; when the shipped version is
# one this folder has not been offered before (a new release changed it), it is put beside the
# copy as <name>.nuevo for the administrator to compare. .archivos-ofrecidos in the folder
# records the checksum of each file as last offered.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
carpeta="$1"
archivos="${2:-$raiz/dist}"
generador="${3:-$raiz/build/GeneraDemo}"

mkdir -p "$carpeta"
registro="$carpeta/.archivos-ofrecidos"

# The checksum recorded for relative path $1 when it was last offered, if any.
ofrecido() {
  [ -f "$registro" ] || return 0
  awk -F '\t' -v ruta="$1" '$2 == ruta { print $1 }' "$registro"
}

if [ -d "$archivos" ]; then
  nuevo_registro="$registro.tmp"
  : >"$nuevo_registro"
  while IFS= read -r -d '' ruta; do
    ruta="${ruta#./}"
    origen="$archivos/$ruta"
    destino="$carpeta/$ruta"
    suma="$(sha256sum <"$origen" | cut -d ' ' -f 1)"
    if [ ! -e "$destino" ]; then
      mkdir -p "$(dirname "$destino")"
      cp "$origen" "$destino"
    elif ! cmp -s "$origen" "$destino" && [ "$(ofrecido "$ruta")" != "$suma" ]; then
      cp "$origen" "$destino.nuevo"
      echo "Hay una versión nueva de $ruta: quedó como $ruta.nuevo junto a la suya." >&2
    fi
    printf '%s\t%s\n' "$suma" "$ruta" >>"$nuevo_registro"
  done < <(cd "$archivos" && find . -type f -print0 | sort -z)
  mv "$nuevo_registro" "$registro"
fi

if [ ! -f "$carpeta/config.ini" ] && [ -x "$generador" ]; then
  (cd "$carpeta" && "$generador" datos)
fi
