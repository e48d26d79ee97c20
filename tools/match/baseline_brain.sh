#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds pbrain-pelltar of an older commit, for the match tool's baseline, and prints its path.
# The commit is checked out in a temporary worktree of its own and built without Qt; the brain is
# kept in build/baseline/<commit>/ so a second match against the same commit builds nothing.
# Usage: tools/match/baseline_brain.sh COMMIT
set -euo pipefail
cd "$(dirname "$0")/../.."
[ $# -eq 1 ] || { echo "usage: $0 COMMIT" >&2; exit 2; }
commit=$(git rev-parse --verify "$1^{commit}")
out=build/baseline/$commit
if [ ! -x "$out/pbrain-pelltar" ]; then
    tree=$(mktemp -d)
    trap 'git worktree remove --force "$tree" >/dev/null 2>&1 || true; rm -rf "$tree"' EXIT
    git worktree add --detach "$tree" "$commit" >&2
    cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPELLTAR_QT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >&2
    cmake --build "$tree/build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" --target pbrain-pelltar >&2
    mkdir -p "$out"
    cp "$tree/build/bin/pbrain-pelltar" "$out/"
fi
echo "$PWD/$out/pbrain-pelltar"
