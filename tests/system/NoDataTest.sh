#!/usr/bin/env bash
# The program alone in a folder, with no data beside it and none installed:
# it must show one message (a window titled "Deedwell") that names the folder
# and what is missing, print the same on its error output, show no other
# window, and end with a failure code once the message is closed.
#   NoDataTest.sh <deedwell binary> <close_window helper>
set -euo pipefail
program=$1
closer=$2

# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
on_virtual_display alone "$0" "$program" "$closer"

export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
start_game game
pid=$started
folder=$(dirname "$program")

viewable_windows() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | grep -E '^ +0x[0-9a-f]+ "' | awk '{print $1}'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
      xwininfo -id "$id" | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\) "\(.*\)"$/\1 \2/p'
    fi
  done
}

deadline=$((SECONDS + timeout))
box=""
while [ -z "$box" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no message within ${timeout}s"
  kill -0 "$pid" 2>/dev/null || fail "the game ended without a message"
  box=$(viewable_windows | awk '$2 == "Deedwell" {print $1}' | head -1)
  sleep 0.05
done
echo "the message is up"
others=$(viewable_windows | awk '$2 != "Deedwell"')
[ -z "$others" ] || fail "other windows are up: $others"
grep -qF "its data folder $folder is missing realestate/" "$logs/game" ||
  fail "the message does not name the folder and what is missing"

"$closer" "$box" || fail "could not close the message"
wait_for_end "$pid" "its message closed"
[ "$status" -ne 0 ] || fail "the game ended with code 0"
echo "the game ended with code $status"
rm -rf "$logs"
