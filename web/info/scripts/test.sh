#!/usr/bin/env bash
# The info data layer: unit tests, then its queries against a fresh devnet
# with the analytics service and two days of past trading.
set -euo pipefail
web="$(cd "$(dirname "$0")/../.." && pwd)"
root="$(cd "$web/.." && pwd)"
cd "$web"
npx vitest run info/data
DEVNET_ANALYTICS=1 DEVNET_HISTORY_DAYS="${DEVNET_HISTORY_DAYS:-2}" DEVNET_SETTINGS_OUT="${DEVNET_SETTINGS_OUT:-$(mktemp -d)/devnet.json}" \
  bash "$root/devnet/scripts/with-devnet.sh" npx vitest run --config info/scripts/vitest.devnet.config.ts
