#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` from the build folder, unpacked into a
# throwaway root with `dpkg -x` (no root rights, no container). It must hold
# the program, its data, the menu entry, the icon at every size and the
# AppStream data, depend on the libraries the binary links or opens, and hold
# exactly the files dpkg lists for it, also after the game has run from it, so
# that removing the package removes every file it brought.
#   PackageTest.sh <cpack> <build folder> <source folder>
set -euo pipefail
cpack=$1
build=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

(cd "$build" && "$cpack" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$work/out/deedwell_1.31_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"

# The libraries the binary links, read from it, and the sound libraries it
# opens only when the music plays, which the package names by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6widgets6 libsdl2-mixer-2.0-0 libsdl2-2.0-0 libasound2; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = deedwell ] || fail "the package is not called deedwell"
[ "$(dpkg-deb -f "$deb" Version)" = 1.31 ] || fail "the package is not version 1.31"
# dpkg removes what it unpacked; anything a script made would stay behind.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE '(pre|post)(inst|rm)$' &&
  fail "the package runs maintainer scripts"

root=$work/root
dpkg -x "$deb" "$root"
usr=$root/usr
[ -x "$usr/bin/deedwell" ] || fail "no /usr/bin/deedwell"
[ "$(ls "$usr/bin")" = deedwell ] || fail "/usr/bin holds more than the game: $(ls "$usr/bin")"
for file in realestate/0.var realestate/80.var renthouses/1.var pictures/splash.ppm \
            homecreation/kitchen/ks_1.jpg RealEstate.mp3; do
  [ -f "$usr/share/deedwell/$file" ] || fail "no /usr/share/deedwell/$file"
done
(cd "$source/data" && find . -type f ! -name CMakeLists.txt | sort) >"$work/data.expected"
(cd "$usr/share/deedwell" && find . -type f | sort) >"$work/data.packed"
diff "$work/data.expected" "$work/data.packed" >&2 || fail "the packed data differs from data/"

desktop=$usr/share/applications/deedwell.desktop
[ -f "$desktop" ] || fail "no menu entry"
desktop-file-validate "$desktop" || fail "the menu entry is not valid"
grep -qx "Exec=deedwell" "$desktop" || fail "the menu entry does not start deedwell"
grep -qx "Icon=deedwell" "$desktop" || fail "the menu entry names another icon"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/deedwell.png
  [ -f "$icon" ] || fail "no icon at ${size}x${size}"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done
cmp -s "$usr/share/icons/hicolor/256x256/apps/deedwell.png" "$usr/share/deedwell/pictures/icon.png" ||
  fail "the menu icon is not the game's own icon"

metainfo=$usr/share/metainfo/io.github.deedwell.Deedwell.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo is not valid"
grep -q '<launchable type="desktop-id">deedwell.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not name the menu entry"
grep -q '<release version="1.31"' "$metainfo" || fail "the metainfo lacks the release 1.31"
shots=$(grep -o 'docs/screenshots/[^<]*' "$metainfo")
[ -n "$shots" ] || fail "the metainfo shows no screenshots"
for shot in $shots; do
  [ -f "$source/$shot" ] || fail "the metainfo shows $shot, which is not in the repository"
done

# The files in the root are exactly those dpkg lists, before and after the
# game has run from it with a fresh home folder.
dpkg -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | sort >"$work/listed"
listed_root() { (cd "$root" && find . -mindepth 1 | sed 's|^\.||' | sort); }
diff "$work/listed" <(listed_root) >&2 || fail "the unpacked files differ from dpkg's list"
home=$work/home
mkdir "$home"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
  SDL_AUDIODRIVER=dummy DEEDWELL_EXIT_AFTER_FIRST_WINDOW=1 "$usr/bin/deedwell" >/dev/null ||
  fail "the packaged game did not start"
[ -f "$home/.local/share/deedwell/realestate/0.var" ] || fail "the player's data folder was not filled"
diff "$work/listed" <(listed_root) >&2 || fail "running the game left files beside the package's"
echo "$(basename "$deb"): $(wc -l <"$work/listed") paths; Depends: $depends"
