#!/usr/bin/env bash
# Installs what is missing, builds, makes the "PDF" print queue ready, and starts a
# program: DalvoraV4 (the default), Korvad or Brasolin. The programs do not start on a
# machine without a printer, so a fresh one gets the virtual PDF printer first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-DalvoraV4}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$root/scripts/cups-pdf-setup.sh" || echo "run: no PDF print queue could be made; the program needs a printer to start" >&2
build=${BUILD_DIR:-$root/build}
exe=$(find "$build" -maxdepth 3 -type f -name "$program" -perm -u+x | head -n 1)
if [ -z "$exe" ]; then
  echo "run: no program called $program (DalvoraV4, Korvad, Brasolin)" >&2
  exit 2
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display; starting $program on a virtual one (xvfb-run)" >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$exe"
fi
exec "$exe"
