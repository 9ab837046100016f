#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite; then the hardening
# checks: the suite again under AddressSanitizer + UBSan, bounded fuzzing of the loaders and a
# short soak of every level (README "Hardening"). HH_QUICK=1 stops after the normal suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default -DHH_BUILD_TESTS=ON -DHH_BUILD_BENCH=ON
cmake --build --preset default -j "$(nproc)"
./build/apps/tools/hushhouse-check content
ctest --preset default -j "$(nproc)"
if [ "${HH_QUICK:-0}" = 1 ]; then
  exit 0
fi

cmake --preset debug-asan -DHH_BUILD_TESTS=ON -DHH_BUILD_BENCH=OFF
cmake --build --preset debug-asan -j "$(nproc)"
ctest --preset debug-asan -j "$(nproc)"
bash scripts/fuzz.sh --seconds 60 --build build-asan
bash scripts/soak.sh --minutes 0.5 --build build-asan --jobs "$(( $(nproc) > 8 ? 8 : $(nproc) ))"
