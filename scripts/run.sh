#!/usr/bin/env bash
# Installs what is missing, builds Belfry and starts it from its program folder build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELFRY_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/bin/belfry
