#!/usr/bin/env bash
# Plays the installed game in a real window with real clicks, as an ordinary user and from a read-only prefix.
# Usage, under an X server: window.sh BUILD_FOLDER
set -euo pipefail
build=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
cmake --install "$build" --prefix "$folder/prefix" >/dev/null
mkdir "$folder/home"
chmod -R a+rX,a-w "$folder"
chmod a+w "$folder/home"
cp "$XAUTHORITY" "$folder/home/xauth"
chmod a+r "$folder/home/xauth"

as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid nobody --regid nogroup --clear-groups)
HOME=$folder/home XDG_DATA_HOME=$folder/home XAUTHORITY=$folder/home/xauth "${as_user[@]}" "$folder/prefix/bin/kuorimo" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --class kuorimo)
eval "$(xdotool getwindowgeometry --shell "$window")"

# Where the driver finds a thing, in the window's pixels.
where() {
    printf '%b' "$1" | "$build/bin/kuorimo-drive" --data-dir "$folder/home/drive" 2>/dev/null | tail -n 1 |
        tr -c '0-9.\n' ' ' | awk -v scale="$HEIGHT" '{ printf "%d %d", $1 * scale / 1120, $2 * scale / 1120 }'
}
saved() {
    sqlite3 -readonly "$folder/home/kuorimo/kuoDB.db" "SELECT value FROM etc_data_$1 WHERE key = '$2'" 2>/dev/null || true
}
click_until() { # x, y, table, key, pattern
    for _ in $(seq 600); do
        saved "$3" "$4" | grep -q "$5" && return
        xdotool mousemove --window "$window" "$1" "$2" click 1
        sleep 0.3
    done
    echo "never saved $4" >&2
    return 1
}

click_until $(where 'frames 120\nfind taiken.btn\n') ticker_kuo tutorialFlag 1
click_until $((WIDTH / 2)) $((HEIGHT / 8)) ticker_kuo playCount 1
kill -TERM $game
wait $game
[ "$(saved kuo System.LastLaunch)" -gt 0 ]
