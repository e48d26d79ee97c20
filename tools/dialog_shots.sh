#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the settings dialog and the About box under a virtual X server.
# Usage: tools/dialog_shots.sh [output folder]   (after tools/build.sh release)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/shots}
preview=build/release/bin/pelltar_dialog_preview
[ -x "$preview" ] || { echo "dialog_shots: build first (tools/build.sh release)" >&2; exit 1; }
mkdir -p "$out"
for look in plain skin; do
    for dialog in settings about; do
        shot="$out/${dialog}_$look.png"
        skin=""
        [ "$look" = skin ] && skin=skin
        # The dialog stays up three seconds; the screen is taken after it has been drawn.
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 480x320x24" bash -c \
            "\"$preview\" $dialog $skin 3 & sleep 1.5; import -window root \"$shot\"; wait"
        convert "$shot" -trim +repage "$shot"
        echo "dialog_shots: $shot"
    done
done
