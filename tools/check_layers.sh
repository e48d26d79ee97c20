#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when an #include or a CMake link of a subsystem reaches a folder that the README's
# dependency rule does not let it use; the rule below is that line, one folder at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder may use besides itself. Using ai includes ai/master, which ai links publicly.
declare -A may=(
    [core]=""
    [ai/master]="core"
    [ai]="ai/master core"
    [record]="store core"
    [store]=""
    [sound]="core"
    [res]=""
    [i18n]="record core"
    [net]="core"
    [host]="core"
    [session]="ai ai/master host i18n net record sound store core"
    [ui]="session i18n res sound store core"
    [app]="ui session i18n res sound store core"
    [engine]="ai ai/master core"
    [tools/match]="ai ai/master core"
    [tools/tune]="tools/match ai/master core"
    [tools/pictures]=""
)
# The folder of each library target.
declare -A folder=(
    [pelltar_core]=core [pelltar_master]=ai/master [pelltar_ai]=ai [pelltar_record]=record
    [pelltar_record_file]=record [pelltar_store]=store [pelltar_sound]=sound [pelltar_res]=res
    [pelltar_net_wire]=net [pelltar_net]=net [pelltar_host]=host [pelltar_i18n]=i18n [pelltar_session]=session [pelltar_ui]=ui [pelltar_app]=app
    [pelltar_engine]=engine [pelltar_match_lib]=tools/match [pelltar_tune_lib]=tools/tune
)

# The folder a source path or include belongs to: ai/master and tools/* by their first two parts.
owner() {
    case "$1" in
        ai/master/*) echo ai/master ;;
        tools/*/*) echo "${1%/*}" ;;
        */*) echo "${1%%/*}" ;;
    esac
}

allowed() {  # allowed FROM TO
    [ "$1" = "$2" ] && return 0
    for used in ${may[$1]}; do [ "$used" = "$2" ] && return 0; done
    return 1
}

faults=0
for from in "${!may[@]}"; do
    while IFS= read -r file; do
        [ "$(owner "$file")" = "$from" ] || continue
        while IFS= read -r include; do
            to=$(owner "$include")
            [ -n "${may[$to]+known}" ] || continue
            if ! allowed "$from" "$to"; then
                echo "check_layers: $file includes $include ($from may not use $to)" >&2
                faults=$((faults + 1))
            fi
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    done < <(git ls-files "$from/*.h" "$from/*.cpp")

    cmake="$from/CMakeLists.txt"
    [ -f "$cmake" ] || continue
    # Every target_link_libraries call, joined onto one line.
    while IFS= read -r target; do
        to=${folder[$target]:-}
        [ -n "$to" ] || continue
        if ! allowed "$from" "$to"; then
            echo "check_layers: $cmake links $target ($from may not use $to)" >&2
            faults=$((faults + 1))
        fi
    done < <(awk '/target_link_libraries\(/ { on = 1 } on { printf "%s ", $0 } /\)/ { on = 0 }' \
                 "$cmake" | grep -o 'pelltar_[a-z_]*' || true)
done

if [ "$faults" -ne 0 ]; then
    echo "check_layers: $faults uses against the dependency rule" >&2
    exit 1
fi
echo "check_layers: includes and links follow the dependency rule"
