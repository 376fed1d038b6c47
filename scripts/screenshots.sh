#!/usr/bin/env bash
# Opens every window of a sample game on a virtual display and saves a picture
# of each under docs/screenshots/, then refreshes the four the README shows and
# one of each window that explains the figures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target ui_screenshots deedwell_data
out="$root/docs/screenshots/all"
rm -rf "$out" && mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/ui_screenshots" "$out" >/dev/null
# Each picture by its name; the walk's numbers move when windows are added.
shot() { cp "$out"/*-"$1".png "$root/docs/screenshots/$2.png"; }
shot main-screen-alerts main-screen
shot browser listing-browser
shot banker banker
shot portfolio portfolio
# The windows that show the game's arithmetic, and the saved lives.
for name in market-table banker-explained loan-schedule payment-preview history life-report \
    new-game-continue go-back; do
  shot "$name" "$name"
done
echo "Saved $(ls "$out" | wc -l) pictures in docs/screenshots/all"
