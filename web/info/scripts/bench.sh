#!/usr/bin/env bash
# Figures of the info section against a fresh devnet with its analytics service:
#  1. time of the info data actions (block look-ups, requests and arithmetic), a table;
#  2. time from navigation to the overview's first figures in Chromium (median of 10 loads;
#     builds the site and server for the devnet first unless SKIP_BUILD=1).
set -euo pipefail
web="$(cd "$(dirname "$0")/../.." && pwd)"
root="$(cd "$web/.." && pwd)"
cd "$web"
export DEVNET_ANALYTICS=1 DEVNET_HISTORY_DAYS="${DEVNET_HISTORY_DAYS:-2}"
DEVNET_SETTINGS_OUT="${DEVNET_SETTINGS_OUT:-$(mktemp -d)/devnet.json}" \
  bash "$root/devnet/scripts/with-devnet.sh" npx vitest bench --run --config info/scripts/vitest.devnet.config.ts
# The site embeds the settings of the devnet it was built for, so this part builds against its own devnet.
bash "$root/devnet/scripts/with-devnet.sh" bash -c '
  set -euo pipefail
  if [[ -z "${SKIP_BUILD:-}" ]]; then (cd "'"$root"'" && DEPLOYMENT=devnet bash scripts/build-server.sh); fi
  cd "'"$root"'/e2e" && node bench/info-first-figures.mjs'
