#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
tools/build.sh release
game=build/release/bin/pelltar
if [ ! -x "$game" ]; then
    echo "The game window is not built yet: only the game core and its tests exist so far." >&2
    exit 1
fi
exec "$game"
