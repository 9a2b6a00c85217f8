#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test through ctest.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh"
"$raiz/scripts/compilar.sh"
cd "$raiz/build"
ctest --output-on-failure -j 2 "$@"
