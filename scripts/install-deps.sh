#!/usr/bin/env bash
# Brings every Debian package the build, the tests and the programs need.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libgl-dev
  libqt6svg6 libqt6multimedia6
  libwmf-dev libemf2svg-dev
  # what libwmf's link line names besides itself (libwmf-dev brings them on 12, not on 13)
  libexpat1-dev libjpeg-dev
  # fuzzing and benchmarks
  clang libclang-rt-dev libbenchmark-dev
  # the layout check of the sources
  clang-format git
  # fonts metric-compatible with Times New Roman and Arial
  fontconfig fonts-liberation2 fonts-dejavu-core
  # printing: CUPS, the virtual PDF queue, reading PDFs back
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  # a display for the run command on a machine without one
  xvfb xauth x11-apps
  # the desktop's handler for help pages and web addresses
  xdg-utils
  # Qt's own texts (the standard dialogs) in Spanish
  qt6-translations-l10n
  # lrelease, which compiles our Spanish for the Qt texts that catalogue lacks
  qt6-l10n-tools
  # screenshots of a program running under Xvfb
  imagemagick
  # narration for the wizard's tour, and playing it
  espeak-ng lame sox
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  # the Debian package (scripts/package.sh): CPack's dependency scan, lintian, the checks of
  # the menu entries and metainfo; and its check (scripts/package-check.sh): an ordinary
  # user made, the programs' windows found on the virtual display
  dpkg-dev file lintian desktop-file-utils appstream passwd xdotool x11-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}" >&2
SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
