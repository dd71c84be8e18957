#!/usr/bin/env bash
# Everything CI runs for the server, with the test fixture tree embedded:
#   0. the formatting check (clang-format, .clang-format)
#   1. release build: unit tests and end-to-end tests against the real binary
#   2. the same under AddressSanitizer + UndefinedBehaviorSanitizer
#   3. the fuzzers (clang/libFuzzer): request targets, the HTTP/1.1 session
#      over an in-memory stream and the HTTP/2 core fed raw frames, each for
#      FUZZ_SECONDS (default 20)
# Any sanitizer report is fatal (built with -fno-sanitize-recover=all, run
# with halt_on_error=1), and the end-to-end tests fail on any report in the
# server's error output. Exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
fixture="$here/tests/fixture-site"
export VELKOR_BUILD_TESTS=ON
status=0

echo "=== server: formatting ($(date +%T))"
if bash "$here/scripts/format.sh" --check; then
  echo "format: 1 passed, 0 failed"
else
  echo "format: 0 passed, 1 failed (run secure-server/scripts/format.sh)"
  status=1
fi

run_suite() {
  local mode="$1"
  echo "=== server: $mode build ($(date +%T))"
  VELKOR_BUILD_DIR="$here/build/test-$mode" bash "$here/scripts/build.sh" "$mode" "$fixture"
  echo "=== server: $mode tests ($(date +%T))"
  ctest --test-dir "$here/build/test-$mode" --output-on-failure -j 2 || status=1
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite release
run_suite asan

fuzz_build="$here/build/test-fuzz"
generator=()
if command -v ninja >/dev/null && [[ ! -f "$fuzz_build/CMakeCache.txt" ]]; then generator=(-G Ninja); fi
echo "=== server: fuzz build ($(date +%T))"
CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz_build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELKOR_BUILD_FUZZ=ON -DVELKOR_SITE_DIR="$fixture" -DVELKOR_DEPLOYMENT="${DEPLOYMENT:-production}" >/dev/null
cmake --build "$fuzz_build" -j "${JOBS:-2}"

# target, seed folder, longest input
fuzzers=(
  "fuzz_request_target corpus 512"
  "fuzz_http1_session corpus-http1 4096"
  "fuzz_http2_session corpus-http2 4096"
)
passed=0 failed=0
for entry in "${fuzzers[@]}"; do
  read -r target seeds max_len <<<"$entry"
  echo "=== server: $target for ${FUZZ_SECONDS:-20} s ($(date +%T))"
  corpus="$fuzz_build/$seeds"
  mkdir -p "$corpus"
  # a fuzzer started without its seeds still "passes", having explored almost nothing
  compgen -G "$here/fuzz/$seeds/*" >/dev/null || { echo "fuzz: no seeds in fuzz/$seeds" >&2; exit 1; }
  cp -n "$here/fuzz/$seeds"/* "$corpus"/
  log="$fuzz_build/$target.log"
  if "$fuzz_build/$target" -max_total_time="${FUZZ_SECONDS:-20}" -max_len="$max_len" -print_final_stats=1 \
       "$corpus" >"$log" 2>&1 && ! grep -qE "runtime error|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer" "$log"; then
    grep -E "stat::number_of_executed_units|Done" "$log" | tail -2
    passed=$((passed + 1))
  else
    tail -40 "$log"
    failed=$((failed + 1))
    status=1
  fi
done
echo "fuzz: $passed passed, $failed failed"
exit $status
