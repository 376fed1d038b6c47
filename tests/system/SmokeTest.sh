#!/usr/bin/env bash
# The built game on a real X display: from a temporary copy of its program
# directory it must show the splash ("Deedwell", with "Version 1.31"), then
# the loading window ("Loading..."), then the new-game window ("Tarnwick
# Game"), each found by its title; closing the new-game window ends the
# program, which must exit with code 0.
# With a third argument a start-up window is closed as soon as it is up:
# "splash" must end the program (code 0), "loading" must stay until the
# new-game window comes as ever.
#   SmokeTest.sh <deedwell binary> <close_window helper> [splash|loading]
set -euo pipefail
program=$1
closer=$2
early=${3:-}

# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
on_virtual_display with-data "$0" "$program" "$closer" "$early"

# From here on we are on the virtual display.
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
start_game game
pid=$started

# Waits for the game to end by itself, and checks that it ended well.
expect_end() {
  wait_for_end "$pid" "$1"
  [ "$status" -eq 0 ] || fail "the game exited with code $status"
  echo "the game ended with code 0"
  rm -rf "$logs"
}

splash=$(wait_for_window "Deedwell" "$pid")
echo "splash is up"
if [ "$early" = splash ]; then
  "$closer" "$splash" || fail "could not ask the splash to close"
  expect_end "its splash closed"
  exit 0
fi
loading=$(wait_for_window "Loading..." "$pid")
echo "loading window is up"
if [ "$early" = loading ]; then
  "$closer" "$loading" || fail "could not ask the loading window to close"
  sleep 0.3
  [ -n "$(window_with_title "Loading...")" ] || [ -n "$(window_with_title "Tarnwick Game")" ] ||
    fail "the loading window closed with nothing after it"
  echo "the loading window refused to close"
fi
newgame=$(wait_for_window "Tarnwick Game" "$pid")
echo "new-game window is up"
[ -z "$(window_with_title "Loading...")" ] || fail "the loading window is still up"
[ -z "$(window_with_title "Deedwell")" ] || fail "the splash is still up"

"$closer" "$newgame" || fail "could not ask the new-game window to close"
expect_end "its new-game window closed"
