#!/usr/bin/env bash
# The analytics service's checks: unit tests of the indexing arithmetic, the
# query engine and the HTTP front, then the service against a fresh devnet
# (started with the service and two days of past trading).
set -euo pipefail
dir="$(cd "$(dirname "$0")/.." && pwd)"
cd "$dir"
node -e "import('./src/launch.mjs').then((m) => m.ensureInstalled())"
node --test --test-reporter=spec test/*.test.mjs
DEVNET_ANALYTICS=1 DEVNET_HISTORY_DAYS="${DEVNET_HISTORY_DAYS:-2}" DEVNET_SETTINGS_OUT="${DEVNET_SETTINGS_OUT:-$(mktemp -d)/devnet.json}" \
  bash ../scripts/with-devnet.sh node --test --test-concurrency=1 --test-reporter=spec test/chain/*.test.mjs
