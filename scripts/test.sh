#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, checks the
# formatting of every tracked source, and runs every test with no display: the fuzz
# targets (clang + AddressSanitizer) for a bounded time over their seeds, the QtTest
# suites built with clang's AddressSanitizer and UndefinedBehaviorSanitizer, and the
# QtTest suites of the ordinary build last, so their summary closes the output.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" || exit 1
"$root/scripts/build.sh" -DSUITE_WERROR=ON || exit 1
"$root/scripts/check-format.sh" || exit 1
"$root/scripts/cups-pdf-setup.sh" || echo "CUPS PDF queue not available: the CUPS printing test will skip"
fuzz_status=0
if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  "$root/scripts/fuzz.sh" || fuzz_status=1
fi
export QT_QPA_PLATFORM=offscreen
sanitize_status=0
if [ "${SKIP_SANITIZE:-0}" != 1 ]; then
  "$root/scripts/sanitize.sh" || sanitize_status=1
fi
cd "${BUILD_DIR:-$root/build}" || exit 1
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
test_status=$?
if [ $fuzz_status -ne 0 ]; then
  cat "${FUZZ_BUILD_DIR:-$root/build-fuzz}/fuzz-failures.txt" 2>/dev/null
  echo "fuzzing found a fault (see above)"
  exit 1
fi
if [ $sanitize_status -ne 0 ]; then
  cat "${SANITIZE_BUILD_DIR:-$root/build-sanitize}/Testing/Temporary/LastTestsFailed.log" 2>/dev/null
  echo "the sanitizer build of the suite failed (see above)"
  exit 1
fi
exit $test_status
