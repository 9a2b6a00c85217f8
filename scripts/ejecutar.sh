#!/usr/bin/env bash
# Installs what is needed, builds the program, prepares its working folder and starts it there.
# The working folder is ~/Rizeveriroredo (RZ_CARPETA overrides it).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh"
"$raiz/scripts/compilar.sh"
carpeta="${RZ_CARPETA:-$HOME/Rizeveriroredo}"
"$raiz/scripts/preparar-carpeta.sh" "$carpeta"
cd "$carpeta"
exec "$raiz/build/Rizeveriroredo"
