#!/usr/bin/env bash
# Installs the Debian 12 packages that the program, its tests, its benchmarks and its Debian
# package need; with --windows, also the MinGW-w64 cross-compiler and Wine that
# scripts/compilar-windows.sh uses (about 1 GB, so not by default).
# Fast when everything is already there: apt-get runs only for what is missing.
set -euo pipefail

PAQUETES=(
  cmake ninja-build g++ pkg-config clang-format
  libgtest-dev libgmock-dev clang libclang-rt-14-dev shellcheck
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins qt6-translations-l10n
  libsqlite3-dev sqlite3 libsoci-dev libboost-dev
  unixodbc unixodbc-dev tdsodbc libsqliteodbc
  python3 sqlfluff
  xvfb xauth xdotool x11-utils imagemagick poppler-utils
  fonts-liberation2 fonts-dejavu-core
  dpkg-dev lintian desktop-file-utils
)
if [ "${1:-}" = "--windows" ]; then
  PAQUETES+=(g++-mingw-w64-x86-64-posix wine64)
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

faltan=()
for p in "${PAQUETES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done

if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

# The FreeTDS driver registers itself only when debconf says so.
if ! odbcinst -q -d -n FreeTDS >/dev/null 2>&1; then
  $SUDO odbcinst -i -d -f /usr/share/tdsodbc/odbcinst.ini
fi
