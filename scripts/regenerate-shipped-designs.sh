#!/usr/bin/env bash
# Writes the design files the programs ship again from the tables of twips they are
# made from (DalvoraV4's start model and examples in tests/dalvora/tst_design_file.cpp,
# Korvad's basic models and examples in tests/korvad/tst_korvad_files.cpp), each figure
# as the old window writes its twips; then checks every figure of them and shows what
# changed. Run it after changing a table; it changes nothing when the files are up to date.
#
#   BUILD_DIR=$PWD/build bash scripts/regenerate-shipped-designs.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --parallel 8 --target tst_design_file tst_korvad_files tst_shipped_figures
export QT_QPA_PLATFORM=offscreen SUITE_TEST=1
DALVORA_REGENERATE=1 "$build/tests/tst_design_file" shippedDesigns
KORVAD_REGENERATE=1 "$build/tests/tst_korvad_files" shippedFiles
"$build/tests/tst_shipped_figures"
git -C "$root" diff --stat -- assets/dalvora/Modelos assets/dalvora/Archivos assets/korvad/modelos \
  assets/korvad/archivos
