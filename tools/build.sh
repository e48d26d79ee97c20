#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds one flavour of the project: release (warnings are errors), core, asan or
# fuzz.
# Usage: tools/build.sh [flavour] [target ...]   (every target when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift || true
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Debug information is line tables only (-g1): enough for backtraces, sanitizer and fuzzer
# reports and stepping by line, and a quarter cheaper to compile than full information (the
# package is stripped anyway). Configure by hand with -g for a debugger's view of variables.
release_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
    -DPELLTAR_WERROR=ON)
case "$flavour" in
    release)
        options=("${release_options[@]}") ;;
    core)
        # The core, the opponent, the engine and their tests with Qt made unfindable: proves that
        # they need no Qt at all.
        options=("${release_options[@]}" -DPELLTAR_QT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON) ;;
    asan)
        # -O1 keeps the sanitized suite quick; asserts stay on.
        options=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" -DPELLTAR_WERROR=ON
            -DPELLTAR_SANITIZE=ON) ;;
    fuzz)
        options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang
            -DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG"
            -DPELLTAR_FUZZ=ON) ;;
    *)
        echo "build.sh: unknown flavour $flavour (release, core, asan, fuzz)" >&2; exit 2 ;;
esac
# The release and core flavours compile the core, the opponent and the engine alike: through a
# compiler cache kept in build/ (empty in a fresh checkout), whichever builds second reuses those
# objects. The cache ignores the build folder's name and reads the headers from the compiler's own
# dependency files.
if [ "$flavour" = release ] || [ "$flavour" = core ]; then
    options+=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_DIR=$PWD/build/ccache;CCACHE_NOHASHDIR=1;CCACHE_DEPEND=1;ccache")
fi
dir=build/$flavour
# Ninja re-runs CMake by itself when a CMakeLists.txt changes, so a folder configured with these
# same options is configured again only when they change.
stamp=$dir/.configured-with
if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]; then
    cmake -S . -B "$dir" -G Ninja "${options[@]}"
    echo "${options[*]}" > "$stamp"
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$dir" -j "$jobs" "${targets[@]}"
