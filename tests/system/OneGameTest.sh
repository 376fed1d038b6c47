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

if [ -z "${DEEDWELL_ONE_GAME_DISPLAY:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/game" "$work/home"
  # The program and its data; the test programs beside it stay behind.
  cp "$program" "$work/game/"
  for entry in "$(dirname "$program")"/*; do
    if [ -d "$entry" ] || [ ! -x "$entry" ]; then cp -r "$entry" "$work/game/"; fi
  done
  HOME="$work/home" DEEDWELL_ONE_GAME_DISPLAY=1 \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$work/game/$(basename "$program")" "$closer"
  exit
fi

export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
timeout=60
folder=$(dirname "$program")
logs=$(mktemp -d)
pids=()

fail() {
  echo "FAIL: $*" >&2
  for log in "$logs"/*; do
    echo "--- $(basename "$log") ---" >&2
    cat "$log" >&2
  done
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  exit 1
}

# Starts a game; its output goes to $logs/<name>, its process id to $started.
start_game() {
  "$program" >"$logs/$1" 2>&1 &
  started=$!
  pids+=("$started")
}

# The id of a viewable top-level window with exactly this title, or nothing.
window_with_title() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\": (" | awk '{print $1}'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
      echo "$id"
      return
    fi
  done
}

# Waits for a window of this title while the game $2 runs.
wait_for_window() {
  local deadline=$((SECONDS + timeout)) id
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(window_with_title "$1")
    if [ -n "$id" ]; then
      echo "$id"
      return
    fi
    kill -0 "$2" 2>/dev/null || fail "a game ended before \"$1\" appeared"
    sleep 0.05
  done
  fail "no window \"$1\" within ${timeout}s"
}

# Waits for the game $1 to end; its exit code goes to $status.
wait_for_end() {
  local deadline=$((SECONDS + timeout))
  while kill -0 "$1" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "a game still runs ${timeout}s after $2"
    sleep 0.05
  done
  status=0
  wait "$1" || status=$?
}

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
