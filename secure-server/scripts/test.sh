#!/usr/bin/env bash
# Everything CI runs for the server, with the test fixture tree embedded:
#   1. release build: unit tests and end-to-end tests against the real binary
#   2. the same under AddressSanitizer + UndefinedBehaviorSanitizer
#   3. the request-target fuzzer (clang/libFuzzer) for FUZZ_SECONDS (default 30)
# Exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
fixture="$here/tests/fixture-site"
export VELKOR_BUILD_TESTS=ON
status=0

run_suite() {
  local mode="$1"
  echo "=== server: $mode build ($(date +%T))"
  VELKOR_BUILD_DIR="$here/build/test-$mode" bash "$here/scripts/build.sh" "$mode" "$fixture"
  echo "=== server: $mode tests ($(date +%T))"
  ctest --test-dir "$here/build/test-$mode" --output-on-failure -j 2 || status=1
}

run_suite release
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite asan
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "=== server: fuzzing request targets for ${FUZZ_SECONDS:-30} s ($(date +%T))"
fuzz_build="$here/build/test-fuzz"
generator=()
if command -v ninja >/dev/null && [[ ! -f "$fuzz_build/CMakeCache.txt" ]]; then generator=(-G Ninja); fi
CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz_build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELKOR_BUILD_FUZZ=ON -DVELKOR_SITE_DIR="$fixture" -DVELKOR_DEPLOYMENT="${DEPLOYMENT:-production}" >/dev/null
cmake --build "$fuzz_build" -j "${JOBS:-2}"
corpus="$fuzz_build/corpus"
mkdir -p "$corpus"
cp -n "$here"/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
if "$fuzz_build/fuzz_request_target" -max_total_time="${FUZZ_SECONDS:-30}" -max_len=512 -print_final_stats=1 \
     "$corpus" >"$fuzz_build/fuzz.log" 2>&1; then
  grep -E "stat::number_of_executed_units|Done" "$fuzz_build/fuzz.log" | tail -2
  echo "fuzz: 1 passed, 0 failed"
else
  tail -40 "$fuzz_build/fuzz.log"
  echo "fuzz: 0 passed, 1 failed"
  status=1
fi
exit $status
