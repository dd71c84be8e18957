#!/usr/bin/env bash
# Browser tests in Debian's Chromium against the server on a free loopback
# port (the tests start and stop the server themselves), in two phases:
#  1. the devnet phase: a fresh devnet, the site and server built for it, the
#     wallet, settings, token and approval flows (tests/devnet/);
#  2. the production phase: the site and server built for production (left
#     in place for the suites that follow), the site's own checks (tests/).
# SKIP_BUILD=1 reuses the builds in place; E2E_PHASES=devnet|production runs one.
set -euo pipefail
e2e="$(cd "$(dirname "$0")/.." && pwd)"
root="$(cd "$e2e/.." && pwd)"
export NEXT_TELEMETRY_DISABLED=1
cd "$e2e"
[[ -d node_modules/playwright-core ]] || npm ci --no-audit --no-fund --loglevel=error
phases="${E2E_PHASES:-devnet production}"
bin="${VELKOR_BIN:-$root/secure-server/build/release/velkor}"
export VELKOR_BIN="$bin"

if [[ " $phases " == *" devnet "* ]]; then
  echo "e2e: devnet phase"
  # The views' tests read the local analytics service (with a day of past
  # trading) and the block-explorer stand-in, both beside the chain.
  export DEVNET_ANALYTICS="${DEVNET_ANALYTICS:-1}" DEVNET_HISTORY_DAYS="${DEVNET_HISTORY_DAYS:-1}" DEVNET_EXPLORER="${DEVNET_EXPLORER:-1}"
  bash "$root/devnet/scripts/with-devnet.sh" bash "$e2e/scripts/devnet-phase.sh"
fi

if [[ " $phases " == *" production "* ]]; then
  echo "e2e: production phase"
  unset DEPLOYMENT
  if [[ -z "${SKIP_BUILD:-}" ]]; then
    (cd "$root" && bash scripts/build-server.sh)
  fi
  [[ -x "$bin" ]] || { echo "e2e: no server binary at $bin" >&2; exit 1; }
  node --test --test-concurrency=1 tests/*.test.mjs
fi
