#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (undefined behaviour halts the target) and runs
# every one of them at once (each takes one core) for FUZZ_SECONDS (default 300: a
# minute each has missed what five found) over its seeds in tests/fixtures/<name>.
# Inputs may reach FUZZ_MAX_LEN bytes (default 4 MB) from the start, well past the
# seeds: long lines and files of megabytes are where readers blow up.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-300}
max_len=${FUZZ_MAX_LEN:-4194304}
# What failed is also kept in fuzz-failures.txt, which the test command prints again
# after the suites, so the end of a long output still shows the input and the fault.
mkdir -p "$build"
failures="$build/fuzz-failures.txt"
: >"$failures"
trap 'echo "fuzz: the targets could not be built or started (line $LINENO, see above)" >>"$failures"' ERR
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_BUILD_FUZZ=ON -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# The targets are those fuzz/CMakeLists.txt lists (FUZZ_TARGETS), as it wrote them.
mapfile -t targets <"$build/fuzz/fuzz_targets.txt"
[ ${#targets[@]} -gt 0 ] || exit 0
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
pids=()
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/tests/fixtures/${name#fuzz_}"
  [ -d "$seeds" ] || seeds=
  echo "fuzz: $name for ${seconds}s"
  "$build/fuzz/$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -max_len="$max_len" -len_control=0 \
    -print_final_stats=0 "$corpus" $seeds >"$build/$name.log" 2>&1 &
  pids+=("$!:$name")
done
status=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; name=${entry#*:}
  if wait "$pid"; then echo "fuzz: $name clean"; else
    { echo "fuzz: $name FAILED"; tail -n 60 "$build/$name.log"; } | tee -a "$failures"; status=1; fi
done
exit $status
