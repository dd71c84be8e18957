#!/usr/bin/env bash
# Browser tests: builds the site and the server (unless SKIP_BUILD=1), then
# runs the tests in Debian's Chromium against the server on a free loopback
# port. The tests start and stop the server themselves.
set -euo pipefail
e2e="$(cd "$(dirname "$0")/.." && pwd)"
root="$(cd "$e2e/.." && pwd)"
export NEXT_TELEMETRY_DISABLED=1
cd "$e2e"
[[ -d node_modules/playwright-core ]] || npm ci --no-audit --no-fund --loglevel=error
if [[ -z "${SKIP_BUILD:-}" ]]; then
  (cd "$root" && bash scripts/build-server.sh)
fi
bin="${VELKOR_BIN:-$root/secure-server/build/release/velkor}"
[[ -x "$bin" ]] || { echo "e2e: no server binary at $bin" >&2; exit 1; }
export VELKOR_BIN="$bin"
node --test --test-concurrency=1 tests/*.test.mjs
