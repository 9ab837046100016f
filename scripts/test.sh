#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default -DHH_BUILD_TESTS=ON -DHH_BUILD_BENCH=ON
cmake --build --preset default -j "$(nproc)"
./build/apps/tools/hushhouse-check content
ctest --preset default -j "$(nproc)"
