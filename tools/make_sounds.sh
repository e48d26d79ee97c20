#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Remakes the seven cue sounds in res/dat/ with sox; the same sox always gives the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=res/dat
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R: repeatable noise; -D: no dither, so nothing random reaches the files.
fmt=(-R -D -r 44100 -b 16 -c 1 -e signed-integer)

# A plucked note: name, frequency in Hz, length in seconds, gain in dB.
note() {
    sox "${fmt[@]}" -n "$work/$1.wav" synth "$3" pluck "$2" fade q 0.003 "$3" "$(awk "BEGIN { print $3 * 0.7 }")" gain "$4"
}
# A soft sine tone with a quick rise and a long fall.
tone() {
    sox "${fmt[@]}" -n "$work/$1.wav" synth "$3" sine "$2" fade q 0.004 "$3" "$(awk "BEGIN { print $3 * 0.8 }")" gain "$4"
}

# Stone: a wooden knock, a band of noise over a short low body, falling fast.
sox "${fmt[@]}" -n "$work/knock_noise.wav" synth 0.16 pinknoise bandpass 1100 1.2q fade q 0.001 0.16 0.15 gain -4
sox "${fmt[@]}" -n "$work/knock_body.wav" synth 0.16 sine 420 fade q 0.001 0.16 0.155 gain -10
sox "${fmt[@]}" -m "$work/knock_noise.wav" "$work/knock_body.wav" "$out/downzi.wav" norm -3

# Button: a light click with a short bright ring.
tone click 1320 0.16 -8
sox "${fmt[@]}" "$work/click.wav" "$out/set.wav" norm -6

# TAB: a higher, thinner tick than the button.
tone tick 2640 0.16 -10
sox "${fmt[@]}" "$work/tick.wav" "$out/tab.wav" norm -8

# Opening: two plucked notes rising a fifth.
note open1 392 0.22 -3
note open2 587 0.34 -3
sox "${fmt[@]}" "$work/open1.wav" "$work/open2.wav" "$out/init.wav" norm -3

# Win: a rising chime, C E G and the high C.
note win1 523.25 0.14 -3
note win2 659.25 0.14 -3
note win3 783.99 0.14 -3
note win4 1046.5 0.5 -3
sox "${fmt[@]}" "$work/win1.wav" "$work/win2.wav" "$work/win3.wav" "$work/win4.wav" "$out/win.wav" norm -3

# Error: two low tones falling.
tone low1 196 0.18 -3
tone low2 147 0.26 -3
sox "${fmt[@]}" "$work/low1.wav" "$work/low2.wav" "$out/error.wav" norm -3

# Exit: the win chime's notes falling back down.
note bye1 783.99 0.16 -3
note bye2 659.25 0.16 -3
note bye3 523.25 0.45 -3
sox "${fmt[@]}" "$work/bye1.wav" "$work/bye2.wav" "$work/bye3.wav" "$out/exit.wav" norm -3

for cue in "$out"/*.wav; do
    printf '%-18s %s s\n' "$cue" "$(soxi -D "$cue")"
done
