# What the system tests share, sourced by each: failing with what the games
# printed, the run on a virtual display, and starting games and waiting for
# their windows by title and for their end.
#   source "$(dirname "$0")/common.sh"

timeout=60  # seconds any one wait may take
logs=""     # a folder with each game's output, one file a game
pids=()     # every game started

# Ends the test: says why, shows what each game printed and ends every game
# still running.
fail() {
  echo "FAIL: $*" >&2
  local log pid
  if [ -n "$logs" ]; then
    for log in "$logs"/*; do
      [ -f "$log" ] || continue
      echo "--- $(basename "$log") ---" >&2
      cat "$log" >&2
    done
  fi
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  exit 1
}

# Unless this is already the run on the display: runs the script again on a
# virtual display, with a fresh home folder and the program copied into a
# folder of its own, and ends with the script's code. With "with-data" the
# program's data comes along (the test programs beside it stay behind); with
# "alone" the program is alone in its folder.
#   on_virtual_display with-data|alone "$0" <program> [arguments...]
on_virtual_display() {
  [ -z "${DEEDWELL_TEST_DISPLAY:-}" ] || return 0
  local what=$1 script=$2 program=$3 entry
  shift 3
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/game" "$work/home"
  cp "$program" "$work/game/"
  if [ "$what" = with-data ]; then
    for entry in "$(dirname "$program")"/*; do
      if [ -d "$entry" ] || [ ! -x "$entry" ]; then cp -r "$entry" "$work/game/"; fi
    done
  fi
  HOME="$work/home" DEEDWELL_TEST_DISPLAY=1 \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$script" "$work/game/$(basename "$program")" "$@"
  exit
}

# Starts the game $program; its output goes to $logs/<name>, its process id
# to $started.
start_game() {
  [ -n "$logs" ] || logs=$(mktemp -d)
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

# Waits for a window of this title while the game $2 runs; prints its id.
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

# Waits for the game $1 to end, $2 telling after what; its exit code goes to
# $status.
# shellcheck disable=SC2034  # $status is read by the scripts that source this
wait_for_end() {
  local deadline=$((SECONDS + timeout))
  while kill -0 "$1" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "a game still runs ${timeout}s after $2"
    sleep 0.05
  done
  status=0
  wait "$1" || status=$?
}
