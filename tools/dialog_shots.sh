#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the settings dialog, the About box and the game's message boxes under a virtual
# X server with a window manager (openbox), at single and double density.
# Usage: tools/dialog_shots.sh [output folder]   (after tools/build.sh release)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/shots}
preview=$PWD/build/release/bin/pelltar_dialog_preview
[ -x "$preview" ] || { echo "dialog_shots: build first (tools/build.sh release)" >&2; exit 1; }
mkdir -p "$out"
# name|caption|text of every box the game shows, "\n" for a line break.
boxes=(
    "start|提示!|请开始新游戏!"
    "board|提示!|正在游戏中进行换棋盘操作\n会刷新游戏进入新游戏\n继续吗?"
    "exit|提示|真的不玩了吗?"
    "human|战局胜负!|玩家获胜!厉害哟!\n请开始新游戏!"
    "computer0|战局胜负!|电脑获胜,努力!请开始新游戏!"
    "computer1|战局胜负!|电脑获胜!再接再厉哟!\n请开始新游戏!"
    "white|战局胜负!|白棋获胜!\n请开始新游戏!"
    "black|战局胜负!|黑棋获胜!\n请开始新游戏!"
)
# shoot NAME SCALE ARGS...: the preview with ARGS, taken 1.5 s after it opened.
shoot() {
    local scale=$2
    export SHOT="$out/${1}_${scale}x.png"
    shift 2
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 1024x768x24" bash -c \
        'openbox & sleep 0.5; "$0" "$@" & sleep 1.5; import -window root "$SHOT"; wait $!' \
        "$preview" "$@" 2>/dev/null
    convert "$SHOT" -trim +repage "$SHOT"
    echo "dialog_shots: $SHOT"
}
for scale in 1 2; do
    for look in plain skin; do
        for dialog in settings about; do
            skin=()
            [ "$look" = skin ] && skin=(skin)
            shoot "${dialog}_$look" "$scale" "$dialog" "${skin[@]}" 3
        done
    done
    for box in "${boxes[@]}"; do
        IFS='|' read -r name caption text <<<"$box"
        shoot "box_$name" "$scale" box "$caption" "$text" skin 3
    done
done
