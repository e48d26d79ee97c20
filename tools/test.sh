#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the format, then builds and tests the release flavour and its
# Debian package, the core flavour without Qt, the sanitizer flavour and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
jobs=$(nproc)

echo "== committed format (clang-format)"
tools/check_format.sh

echo "== release build (-Wall -Wextra -Werror)"
tools/build.sh release
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== the Debian package, installed and played as a user"
tools/package_test.sh

echo "== core build without Qt (core, ai, engine)"
tools/build.sh core
ctest --test-dir build/core --output-on-failure -j "$jobs"

echo "== sanitizer build (address, undefined)"
tools/build.sh asan
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== fuzzers (bounded time each)"
tools/build.sh fuzz
ctest --test-dir build/fuzz --output-on-failure -L fuzz -j "$jobs"
