#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds one flavour of the project: release (warnings are errors), core, asan or
# fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
jobs=$(nproc)
case "$flavour" in
    release)
        cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLTAR_WERROR=ON ;;
    core)
        # The core, the opponent, the engine and their tests with Qt made unfindable: proves that
        # they need no Qt at all.
        cmake -S . -B build/core -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLTAR_WERROR=ON \
            -DPELLTAR_QT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON ;;
    asan)
        # -O1 keeps the sanitized suite quick; asserts stay on.
        cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
            -DPELLTAR_WERROR=ON -DPELLTAR_SANITIZE=ON ;;
    fuzz)
        cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPELLTAR_FUZZ=ON ;;
    *)
        echo "build.sh: unknown flavour $flavour (release, core, asan, fuzz)" >&2; exit 2 ;;
esac
cmake --build "build/$flavour" -j "$jobs"
