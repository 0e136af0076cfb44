#!/usr/bin/env bash
# Installs what is missing, checks the source format, builds Belfry with warnings as errors and
# runs every test: the unit, ui and end-to-end tests of the release build, the unit and ui tests
# again under the address, leak and undefined-behaviour sanitizers, a build of the benchmarks
# without the tests, and a bounded run of the settings file fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

scripts/install-deps.sh

echo "== source format"
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

echo "== release build: unit, ui and end-to-end tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELFRY_TESTS=ON -DBELFRY_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" -L 'unit|ui'
ctest --test-dir build --output-on-failure -L e2e

echo "== sanitizer build: unit and ui tests"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBELFRY_TESTS=ON -DBELFRY_SANITIZE=ON \
    -DBELFRY_WERROR=ON
cmake --build build-asan -j"$jobs"
# Leaks are errors too.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" -L 'unit|ui'

echo "== benchmarks build without the tests"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELFRY_TESTS=OFF -DBELFRY_BENCH=ON \
    -DBELFRY_WERROR=ON
cmake --build build-bench -j"$jobs"

echo "== fuzzing the settings file reader"
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -L fuzz

echo "== all tests passed"
