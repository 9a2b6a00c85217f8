#!/usr/bin/env bash
# The style gates: clang-format over every tracked C++ source and header of src/, tests/ and
# bench/ (checked, never rewritten), and shellcheck over the project's shell scripts.
# Runs from any folder; prints what failed and exits non-zero if anything did.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

fallas=()

for herramienta in git clang-format shellcheck; do
  if ! command -v "$herramienta" >/dev/null 2>&1; then
    echo "revisar: falta $herramienta (./scripts/instalar.sh lo instala)" >&2
    exit 2
  fi
done

# --- Formato -------------------------------------------------------------------------------
# Tracked files, and new ones not yet added (a file just created or moved is checked too).
mapfile -t fuentes < <(git ls-files --cached --others --exclude-standard -- \
  'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' | sort -u)
mal_formateados=()
for f in "${fuentes[@]}"; do
  # A tracked file being moved may be gone from the working tree: it is not checked.
  [ -f "$f" ] || continue
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    mal_formateados+=("$f")
  fi
done
if [ ${#mal_formateados[@]} -gt 0 ]; then
  echo "Formato: ${#mal_formateados[@]} archivo(s) no siguen .clang-format:"
  printf '  %s\n' "${mal_formateados[@]}"
  echo "  (para ver las diferencias: clang-format --dry-run <archivo>; para corregir: clang-format -i <archivo>)"
  fallas+=("formato")
else
  echo "Formato: correcto (${#fuentes[@]} archivos)."
fi

# --- Scripts -------------------------------------------------------------------------------
scripts=(scripts/*.sh .ci/run tests/e2e/*.sh tests/e2e/lib/*.sh tests/paquete/*.sh
  empaque/rizeveriroredo)
if [ -f tests/fuzz/fuzz.sh ]; then
  scripts+=(tests/fuzz/fuzz.sh)
fi
# -x follows the files the scripts source (their "# shellcheck source=" directives).
if ! shellcheck -x "${scripts[@]}"; then
  echo "Scripts: shellcheck encontró problemas (arriba, archivo y línea)."
  fallas+=("shellcheck")
else
  echo "Scripts: correctos (${#scripts[@]} archivos)."
fi

if [ ${#fallas[@]} -gt 0 ]; then
  echo "revisar: FALLÓ: ${fallas[*]}" >&2
  exit 1
fi
echo "revisar: todo correcto."
