#!/usr/bin/env bash
# Prepares a working folder: the report files and the help file, and, on a first start,
# the demo company database with a config.ini pointing at it. Never overwrites a user's file.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
carpeta="$1"
mkdir -p "$carpeta"
if [ -d "$raiz/dist" ]; then
  # -n: files the administrator already has (and may have adjusted) are kept.
  cp -rn "$raiz/dist/." "$carpeta/"
fi
if [ ! -f "$carpeta/config.ini" ] && [ -x "$raiz/build/GeneraDemo" ]; then
  (cd "$carpeta" && "$raiz/build/GeneraDemo" datos)
fi
