#!/usr/bin/env bash
# Installs what is missing, builds Belfry and runs every test: the unit, ui and end-to-end tests
# of the release build, the unit and ui tests again under the address and undefined-behaviour
# sanitizers, and a bounded run of the settings file fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

scripts/install-deps.sh

echo "== release build: unit, ui and end-to-end tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELFRY_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" -L 'unit|ui'
ctest --test-dir build --output-on-failure -L e2e

echo "== sanitizer build: unit and ui tests"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBELFRY_TESTS=ON -DBELFRY_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" -L 'unit|ui'

echo "== fuzzing the settings file reader"
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -L fuzz

echo "== all tests passed"
