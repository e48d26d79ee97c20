#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the game alone (its pictures, cues and INFO.INI with it) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
tools/build.sh release pelltar
exec build/release/bin/pelltar
