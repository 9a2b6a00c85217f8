#!/usr/bin/env bash
# Builds the libraries that use no Qt (base, data, accounts, tools, the report engine) and
# their tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/, and runs
# those tests. Any memory fault or undefined behaviour fails the run.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZ_SANITIZE=ON \
    -DRZ_BENCH=OFF
fi
cmake --build build-asan -j "$(nproc)" --target test_base test_data test_accounts test_tools \
  test_reports_motor
cd build-asan
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --output-on-failure -j 2 -L sin_qt
