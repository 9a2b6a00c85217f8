#!/usr/bin/env bash
# Builds the Debian package: a Release build of the program alone in build-deb/, with Debian's
# hardening flags, then cpack. Checks it with lintian (an error fails) and desktop-file-validate,
# prints its size and dependencies, and, unless --sin-instalar is given, runs the installation
# test (tests/paquete/instalado.sh: apt-get install, the installed launcher under Xvfb with a
# new HOME, apt-get purge). The package is left in build-deb/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

instalar=1
if [ "${1:-}" = "--sin-instalar" ]; then
  instalar=0
fi

# Debian's flags, without its -g -O2: the Release build type sets the optimisation, and the
# package is stripped anyway.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
export DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
banderas_cxx="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
banderas_ld="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DRZ_TESTS=OFF -DRZ_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$banderas_cxx" -DCMAKE_EXE_LINKER_FLAGS="$banderas_ld" >/dev/null
cmake --build build-deb -j "$(nproc)"
rm -f build-deb/*.deb
(cd build-deb && cpack -G DEB >/dev/null)
paquete="$(ls build-deb/*.deb)"

echo "--- lintian"
lintian --info --fail-on error "$paquete"
echo "lintian: sin errores."

echo "--- desktop-file-validate"
contenido="$(mktemp -d)"
trap 'rm -rf "$contenido"' EXIT
dpkg-deb -x "$paquete" "$contenido"
desktop-file-validate "$contenido/usr/share/applications/rizeveriroredo.desktop"
echo "desktop-file-validate: correcto."

echo "--- $paquete"
echo "Tamaño: $(du -k "$paquete" | cut -f 1) KiB ($(dpkg-deb -f "$paquete" Installed-Size) KiB instalado)"
dpkg-deb -f "$paquete" Package Version Architecture Depends Recommends

if [ "$instalar" = 1 ]; then
  echo "--- instalación"
  bash tests/paquete/instalado.sh "$raiz/$paquete" "$raiz" "$raiz/build-deb/prueba-instalado"
fi
