#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs every Debian package listed in tools/deps/*.txt that is not installed yet.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

wanted=()
for list in "$here"/deps/*.txt; do
    while read -r line; do
        line=${line%%#*}
        line=$(echo "$line" | tr -d '[:space:]')
        [ -n "$line" ] && wanted+=("$line")
    done < "$list"
done

# One query for the whole list keeps a run with everything present well under a second.
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | sort -u)
declare -A installed=()
while read -r pkg status; do
    [ "$status" = "install ok installed" ] && installed[${pkg%%:*}]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for pkg in "${wanted[@]}"; do
    [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install_deps: all ${#wanted[@]} packages are present"
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install_deps: run as root or install sudo" >&2; exit 1; }
    sudo="sudo"
fi
echo "install_deps: installing ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
