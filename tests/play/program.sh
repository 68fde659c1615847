#!/usr/bin/env bash
# program.sh CHECK PROGRAM DATA: starts the real program as a player would, or the bot that plays it. CHECK is one of
# the functions below.
set -euo pipefail
check=$1 program=$2 data=$3

folder=$(mktemp -d)
log=$folder/log
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_CONFIG_HOME=$folder ALSOFT_DRIVERS=null

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

# wait_for WHAT COMMAND...: repeats the command until it succeeds, for as long as all that was started still runs.
wait_for() {
    local process deadline=$((SECONDS + 600))
    until "${@:2}"; do
        for process in "${started[@]}"; do kill -0 "$process" 2>/dev/null || fail "a process ended before $1"; done
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.3
    done
}

# start_x [SIZE]: a screen of 1280x720 unless said otherwise.
start_x() {
    Xvfb -displayfd 3 -screen 0 "${1:-1280x720}x24" -nolisten tcp -noreset 3>"$folder/display" 2>"$log" &
    started+=($!)
    wait_for "the X server" test -s "$folder/display"
    export DISPLAY=:$(<"$folder/display")
}

# is_refused PATTERN OPTION...
is_refused() {
    local status=0
    "$program" --frames 5 "${@:2}" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "exit status $status"
    [[ $(wc -l <"$log") == 1 ]] && grep -qE "$1" "$log" || fail "expected one message, like '$1'"
}

# One spot serves twice: it is on the menu's first entry, and in the shop a click anywhere moves the talk on.
click_until_the_shift_begins() {
    xdotool mousemove 200 340 click 1
    grep -q '隐藏天数' "$log" # The day's script logs it after the first conversation, as the title fades.
}

GetsIntoTheShopByMouse() {
    start_x
    "$program" --data "$data" >"$log" 2>&1 &
    local game=$!
    started+=("$game")
    wait_for "the shift" click_until_the_shift_begins
    kill -TERM "$game"
    wait "$game" || fail "exit status $?"
    if grep -q '^error' "$log"; then fail "an error was logged"; fi
}

window_geometry() {
    xdotool search --name '^Quendrel$' getwindowgeometry 2>/dev/null | grep -o 'Geometry: .*' >"$folder/geometry"
}

# On a screen smaller than the usual window the game opens maximised, so that nothing of the menu hangs off it, not
# even under a title bar. Without a window manager, as here, that leaves it as large as the screen.
FillsASmallerScreen() {
    start_x 1024x768
    "$program" --data "$data" >"$log" 2>&1 &
    local game=$!
    started+=("$game")
    wait_for "the window" window_geometry
    grep -q 'Geometry: 1024x768' "$folder/geometry" || fail "the window is $(<"$folder/geometry")"
    xprop -id "$(xdotool search --name '^Quendrel$')" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
        fail "the window is not maximised"
    kill -TERM "$game"
    wait "$game" || fail "exit status $?"
}

RefusesToStartWithoutADisplay() {
    is_refused 'no display' --data "$data"
}

RefusesABrokenDataFile() {
    start_x
    cp -r "$data" "$folder/data"
    printf -- '- name: Input\n  NoSuchComponent: {}\n' >"$folder/data/scenes/MainMenu.yaml"
    is_refused 'scenes/MainMenu\.yaml:2: .*NoSuchComponent' --data "$folder/data"
}

# The hostile player's resizes then reach the game through the window's own events, as dragging its frame does. On a
# screen that holds the largest of them, the night drawn in a window is the very night played undrawn: the same acts, at
# the same moments, with the player in the same places.
PlaysHostileNightsInAWindow() {
    start_x 4000x2000
    xdotool mousemove 3999 1999 # Where no window reaches, so that the desktop's own pointer never enters one.
    # Under a full machine, the leak check that ends a sanitized process has been seen to crash while it stops the
    # threads of the drawn night, none of them ours. The same night undrawn, below, is checked for leaks.
    ASAN_OPTIONS=detect_leaks=0 "$program" chaos --seeds 5..5 --windowed 1 --trace >"$log" 2>&1 || fail "exit status $?"
    grep -qx '1 passed, 0 failed' "$log" || fail "the night failed"
    "$program" chaos --seeds 5..5 --trace >"$folder/undrawn" 2>&1 || fail "exit status $? undrawn"
    diff <(sed 's/, drawn in a window$//' "$log") "$folder/undrawn" >"$folder/parting" ||
        fail "the window changed the night: $(head -4 "$folder/parting")"
}

"$check"
