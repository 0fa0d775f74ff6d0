#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with no display.
# Then builds the fuzz targets with clang and AddressSanitizer and runs each for a
# bounded time over its seed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$root/scripts/cups-pdf-setup.sh" || echo "CUPS PDF queue not available: the CUPS printing test will skip"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  "$root/scripts/fuzz.sh"
fi
