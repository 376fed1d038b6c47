#!/usr/bin/env bash
# One running game per data folder, on a real X display. A game is started
# and left at its new-game window; a second game started on the same folder
# must show one message (a window titled "Deedwell") that names the folder in
# use, print the same on its error output, and end with code 1 once the
# message is closed, while the first plays on. Then the first game is killed,
# as a crash would end it: a game started after it must take over the lock it
# left and reach its new-game window.
#   OneGameTest.sh <deedwell binary> <close_window helper>
set -euo pipefail
program=$1
closer=$2

# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
on_virtual_display with-data "$0" "$program" "$closer"

export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
folder=$(dirname "$program")

start_game first
first=$started
first_window=$(wait_for_window "Tarnwick Game" "$first")
echo "the first game is at its new-game window"

start_game second
second=$started
box=$(wait_for_window "Deedwell" "$second")
echo "the second game's message is up"
grep -qF "Deedwell is already running with its data folder $folder. Only one game at a time" \
  "$logs/second" || fail "the message does not name the folder in use"
[ "$(grep -cF "Deedwell is already running" "$logs/second")" -eq 1 ] ||
  fail "the second game said it more than once"
"$closer" "$box" || fail "could not close the message"
wait_for_end "$second" "its message closed"
[ "$status" -eq 1 ] || fail "the second game ended with code $status"
echo "the second game ended with code 1"
kill -0 "$first" 2>/dev/null || fail "the first game ended too"
[ "$(window_with_title "Tarnwick Game")" = "$first_window" ] || fail "the first game's window is gone"

kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -f "$folder/deedwell.lock" ] || fail "the killed game left no lock behind"
echo "the first game was killed, its lock left behind"

start_game third
third=$started
third_window=$(wait_for_window "Tarnwick Game" "$third")
echo "a game started after the crash is at its new-game window"
"$closer" "$third_window" || fail "could not close the new-game window"
wait_for_end "$third" "its new-game window closed"
[ "$status" -eq 0 ] || fail "the game started after the crash ended with code $status"
[ ! -e "$folder/deedwell.lock" ] || fail "the game left its lock behind when it ended"
echo "it ended with code 0 and let go of the folder"
rm -rf "$logs"
