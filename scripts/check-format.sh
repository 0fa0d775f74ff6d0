#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format makes of it.
# The layout is kept with clang-format 14 (Debian 12's); other versions lay some
# constructs out otherwise, so on a machine without version 14 (Debian 13 has 19)
# the check says so and is skipped rather than failing on sources that are in order.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
kept=14
tool=
for candidate in clang-format-$kept clang-format; do
  command -v "$candidate" >/dev/null || continue
  version=$("$candidate" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
  if [ "$version" = "$kept" ]; then tool=$candidate; break; fi
done
if [ -z "$tool" ]; then
  echo "check-format: no clang-format $kept here; the layout check is skipped" >&2
  exit 0
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || exit 0
if ! "$tool" --dry-run --Werror "${files[@]}"; then
  echo "check-format: run $tool -i on the files above" >&2
  exit 1
fi
