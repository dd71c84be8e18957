#!/usr/bin/env bash
# Farm list figures in Chromium on a fresh devnet: median time to the first
# staked values over 10 loads with the median moment of each phase before them
# (document, scripts, first chain request, public round sent and answered),
# and multicall rounds per block for all farms' public data. Builds the site
# and server for the devnet unless SKIP_BUILD=1 (then the server in
# secure-server/build/release must already be built for the devnet on
# DEVNET_PORT). Prints figures; asserts nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
export NEXT_TELEMETRY_DISABLED=1
[[ -d "$root/e2e/node_modules/playwright-core" ]] || (cd "$root/e2e" && npm ci --no-audit --no-fund --loglevel=error)
run='cd "$0" && export DEPLOYMENT=devnet && { [[ -n "${SKIP_BUILD:-}" ]] || bash scripts/build-server.sh; } && node e2e/tests/devnet/earn/bench.mjs'
if [[ -n "${DEVNET_RPC_URL:-}" && -n "${DEVNET_SETTINGS:-}" ]]; then
  bash -c "$run" "$root"
else
  bash "$root/devnet/scripts/with-devnet.sh" bash -c "$run" "$root"
fi
