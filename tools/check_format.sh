#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a committed C++ source differs from what clang-format makes of it with .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.h' '*.cpp')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "check_format: run clang-format -i on the files above" >&2
    exit 1
fi
echo "check_format: ${#sources[@]} files formatted"
