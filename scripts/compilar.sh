#!/usr/bin/env bash
# Configures (once) and builds the program, its tests and benchmarks into build/.
# RZ_WERROR=ON makes every compiler warning an error, as CI builds.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
if [ ! -f build/build.ninja ] || [ -n "${RZ_WERROR:-}" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZ_WERROR="${RZ_WERROR:-OFF}"
fi
cmake --build build -j "$(nproc)"
