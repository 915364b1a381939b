#!/usr/bin/env bash
# Usage: command-line.sh PROGRAM. Whatever stops the game from starting gives one line and a failing status.
set -u
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /

refuses() {
    local wanted=$1 said
    shift
    if said=$("$program" --user-dir "$folder" "$@" 2>&1) || [[ $said != *"$wanted"* || $said == *$'\n'* ]]; then
        echo "bloopland $* should fail with one line about $wanted, but said: $said"
        exit 1
    fi
}

"$program" --version | grep -q '^Bloopland [0-9]' || exit 1
"$program" --help | grep -q -- --patch-type || exit 1
refuses colour --colour
refuses --patch-type --patch-type final
refuses --size --size 1280
refuses stray stray
refuses display
echo '{' >"$folder/settings.json"
refuses settings.json
