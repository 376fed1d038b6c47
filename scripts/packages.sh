# Shared by ./play and ./test: install the Debian packages the game needs to
# build, play and test, touching apt only when something is missing.
# clang and libclang-rt-14-dev (libFuzzer and clang's sanitizer runtimes) build
# the fuzz targets; x11-utils (xwininfo) and libxcb1-dev serve the smoke test
# on a virtual display; desktop-file-utils checks the installed desktop entry;
# libasound2-dev lets the game keep ALSA's own error printing off the terminal;
# dpkg-dev (dpkg-shlibdeps) and appstream serve the Debian package and its test.
# Saved lives are kept in SQLite (through SQLiteCpp) as JSON (nlohmann),
# cut into pieces known by their xxHash (libxxhash) and packed with zstd;
# zlib reads the whole snapshots that older stores kept.
DEEDWELL_PACKAGES=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev libsdl2-mixer-dev libasound2-dev freepats fonts-dejavu-core xvfb
  xauth locales clang libclang-rt-14-dev x11-utils libxcb1-dev desktop-file-utils
  dpkg-dev appstream libsqlite3-dev libsqlitecpp-dev nlohmann-json3-dev zlib1g-dev
  libxxhash-dev libzstd-dev)

deedwell_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
