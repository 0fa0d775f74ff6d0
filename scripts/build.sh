#!/usr/bin/env bash
# Configures and builds the suite into build/ (or $BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# Qt's code generator does not notice a header that a source glob has just picked
# up; when the set of headers changes, make it look at every target again.
headers=$(cd "$root" && find . -path ./build -prune -o -path './build-*' -prune -o -name '*.h' -print | sort | md5sum)
if [ "$(cat "$build/.headers" 2>/dev/null)" != "$headers" ]; then
  find "$build" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  echo "$headers" >"$build/.headers"
fi
cmake --build "$build" --parallel "$(nproc)"
