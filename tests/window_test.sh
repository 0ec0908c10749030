#!/usr/bin/env bash
# Drives the real program under Xvfb, as a new player would. Usage: window_test.sh PROGRAM PUBLISH_FOLDER
set -euo pipefail
program=$1
shell_movie=$2/shell.movie
room33="$2/Quenvale - 02.movie"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
export SDL_AUDIODRIVER=dummy
# The display's libraries keep some memory to the end; the other tests look for leaks.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*"
    tail -n 20 log 2>/dev/null
    exit 1
}

eventually() {
    for _ in $(seq 300); do
        "$@" 2>/dev/null && return
        sleep 0.1
    done
    fail "$*"
}

# The display is a phone's, 2400 x 1080: the stage is 2.25 times its size and stands 300 pixels in.
point() { xdotool mousemove $((300 + $1 * 9 / 4)) $(($2 * 9 / 4)); }
tap() { point "$1" "$2" && xdotool click 1; }

# Taps until the log has a line: the tap may come while a screen is still loading.
tap_for() { eventually tap_and_look "$@"; }
tap_and_look() { grep -q "$3" log || { tap "$1" "$2" && sleep 0.4 && grep -q "$3" log; }; }

launch() {
    "$program" "$@" --store saves --verbose 2>log &
    game=$!
}

colours_shown() { [ "$(od -An -v -tx4 -w4 -j 4000000 -N 40000 Xvfb_screen0 | sort -u | wc -l)" -gt 200 ]; }

[ "$("$program" --version)" = 1.0.0 ] || fail "--version"
! "$program" --loud 2>log && [ "$(wc -l <log)" = 1 ] || fail "an unknown option"
! env -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>log && [ "$(wc -l <log)" = 1 ] || fail "no display"

Xvfb -displayfd 3 -screen 0 2400x1080x24 -fbdir . -noreset 3>display 2>/dev/null &
eventually test -s display
DISPLAY=:$(cat display)
export DISPLAY

! "$program" nothing.movie --store saves 2>log && [ "$(wc -l <log)" = 1 ] || fail "a missing movie"

# Through the front door into the first room; pick the arrow up, drag it about, and be told to end.
launch "$shell_movie"
eventually grep -q "loader completed" log
eventually colours_shown
sleep 0.2
tap 400 416
tap_for 190 170 "Globals.SelectedSWF: Quenvale - 01.movie"
tap_for 400 340 currentLabelmain1
tap_for 82 292 currentLabelzoom1
tap_for 410 190 "true,true,3,i3"
sleep 0.4
point 717 40 && xdotool mousedown 1 && point 300 300 && xdotool mouseup 1
eventually grep -q sweeti3 log
tap_for 38 442 downbtn
kill -TERM $game
wait $game || fail "SIGTERM"
grep -q '"labelname":"main1"' "saves/Quenvale - 01.abcd.json" || fail "the record was not written at the end"

# Killed in the middle of a game, room 33 continues where it was.
launch "$room33"
tap_for 400 340 Data.langvar
tap_for 400 428 currentLabelmain1
eventually grep -q '"timeCount":2' "saves/Quenvale - 02.abcd.json"
kill -KILL $game
wait $game 2>/dev/null || true
launch "$room33"
tap_for 400 408 currentLabelmain1
grep -q "sharedobj-------------saved" log || fail "Continue was not offered"
kill -TERM $game
wait $game

launch "$shell_movie" --windowed
eventually grep -q "Shell Complete" log
xdotool search --name Quenvale windowfocus --sync key Escape 2>/dev/null || true
wait $game || fail "Escape"
echo "The real window works."
