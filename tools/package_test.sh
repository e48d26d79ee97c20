#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a player gets it: built and checked by lintian, installed with apt-get,
# the installed game started from its menu entry under Xvfb as an ordinary user, played to its
# end and started again with its records, nothing written under /usr, then removed cleanly.
# Usage: tools/package_test.sh   (as root: it installs and removes the package and a user)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
    echo "package_test: skipped, it must run as root to install the package"
    exit 0
fi

player=pelltar-player
home=/home/$player
out=$PWD/build/package_test
desktop=/usr/share/applications/org.pelltar.Pelltar.desktop
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300)
fail() {
    echo "package_test: FAILED: $*" >&2
    exit 1
}

echo "== package"
rm -f build/release/pelltar_*.deb
tools/build.sh release package
debs=(build/release/pelltar_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found ${debs[*]}"
deb=$PWD/${debs[0]}
rm -rf "$out"
mkdir -p "$out"

echo "== lintian"
status=0
lintian --fail-on error --display-info "$deb" > "$out/lintian.txt" 2>&1 || status=$?
grep -v "running with root privileges" "$out/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"

server=""
game=""
marker=""
cleanup() {
    # runuser passes the signal on to the game it started.
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    [ -n "$marker" ] && rm -f "$marker"
    if id "$player" >/dev/null 2>&1; then
        userdel --force --remove "$player" 2>/dev/null || true
    fi
    if dpkg-query -W -f='${Status}' pelltar 2>/dev/null | grep -q "ok installed"; then
        "${apt[@]}" remove pelltar >/dev/null || true
    fi
}
trap cleanup EXIT

echo "== install"
"${apt[@]}" install "$deb"
[ -x /usr/bin/pelltar ] && [ -x /usr/bin/pbrain-pelltar ] || fail "the programs are not in /usr/bin"
[ -f "$desktop" ] || fail "no menu entry"
dpkg-query -L pelltar | sort > "$out/package_files.txt"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 22 24 32 48 64 128 256; do
    [ -f "/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no $size-pixel icon $icon"
done
man -w pelltar pbrain-pelltar > /dev/null || fail "the manual pages are not found"
[ "$(printf 'START 15\nBEGIN\nEND\n' | runuser -u nobody -- /usr/bin/pbrain-pelltar | tr -d '\r')" = \
    "$(printf 'OK\n7,7')" ] || fail "the installed brain does not open on 7,7"

if id "$player" >/dev/null 2>&1; then userdel --force --remove "$player" 2>/dev/null || true; fi
useradd --create-home --home-dir "$home" --shell /bin/bash "$player"
marker=$(mktemp)
sleep 1

# An X server of the test's own, so that the game's windows are the only ones on it; it lets
# local users in, the player among them.
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -noreset 4> "$out/display" 2> "$out/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$out/display" ] && break
    sleep 0.1
done
[ -s "$out/display" ] || fail "Xvfb did not start"
display=:$(head -n 1 "$out/display")
export DISPLAY=$display

# The menu entry's command, without field codes.
command=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ %[a-zA-Z]//g')
[ -n "$command" ] || fail "the menu entry has no Exec"

# Starts the installed game as the player, in a login-like environment of their own.
start_game() {
    runuser -u "$player" -- env -i HOME="$home" USER="$player" LOGNAME="$player" \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/games SHELL=/bin/bash LANG=C.UTF-8 \
        DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
        sh -c "cd && exec $command" > "$out/game_$1.log" 2>&1 &
    game=$!
}
# Waits up to 20 s for a window whose title matches; prints its id.
await_window() {
    for _ in $(seq 200); do
        local id
        id=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
origin() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    ox=$X
    oy=$Y
}
click() {
    xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1
}
shot() {
    import -window root "$out/$1.png"
}
await_exit() {
    for _ in $(seq 100); do
        kill -0 "$game" 2>/dev/null || { game=""; return 0; }
        sleep 0.1
    done
    fail "the game did not end"
}
# The labels of the results and the two records on the game window.
records_labels() {
    convert "$out/$1.png" -crop "102x59+$((ox + 454))+$((oy + 283))" +repage -depth 8 rgb:- |
        md5sum
}

echo "== first start: $command as $player on $display"
start_game first
window=$(await_window "PelltarV1.20") || fail "the game's window never appeared"
origin "$window"
sleep 1
shot first_start
xdotool windowfocus --sync "$window"
click 507 34 # 新游戏
sleep 0.5
# A line on which black, the player, beats the computer in 25 steps; the computer's answers are
# exactly those of pbrain-pelltar, whatever its level, so the line was found by letting the brain
# play both sides from each opening point.
line="3,11 2,11 3,10 0,12 5,7 4,11 2,9 5,11 5,12 5,10 6,9 3,12 2,13"
for point in $line; do
    click $((29 * ${point%,*} + 21)) $((29 * ${point#*,} + 21))
    sleep 0.6
done
box=$(await_window "战局胜负") || true
[ -n "$box" ] || fail "the winning line did not end the game: has the computer's play changed?"
shot result
xdotool windowfocus --sync "$box" key Return
sleep 0.5
shot game_over
xdotool windowfocus --sync "$window" key Escape
await_exit

info=$home/.config/pelltar/INFO.INI
[ -f "$info" ] || fail "no $info: the records were not kept"
value() {
    sed -n "s/^$1=//p" "$info" | tr -d '\r'
}
[ "$(value win)" = 1 ] && [ "$(value fail)" = 0 ] && [ "$(value recordstep)" = 25 ] &&
    [ "$(value recordtime)" -lt 9999 ] ||
    fail "the win and its records are not in $info: $(tr '\n' ' ' < "$info")"

echo "== second start"
start_game second
window=$(await_window "PelltarV1.20") || fail "the game's window never came back"
origin "$window"
sleep 1
shot second_start
[ "$(records_labels first_start)" != "$(records_labels second_start)" ] ||
    fail "the labels show the records of before the game"
xdotool windowfocus --sync "$window" key Escape
await_exit

echo "== nothing written under /usr"
written=$(find /usr -xdev \( -newer "$marker" -o -cnewer "$marker" \) -print)
[ -z "$written" ] || fail "written under /usr: $written"

echo "== remove"
"${apt[@]}" remove pelltar
while read -r path; do
    [ -d "$path" ] && continue
    [ ! -e "$path" ] || fail "$path is still there after the removal"
done < "$out/package_files.txt"
echo "package_test: passed (screens and lintian's report in $out)"
