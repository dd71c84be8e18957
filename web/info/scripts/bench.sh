#!/usr/bin/env bash
# Time of the info data actions (block look-ups, requests and arithmetic)
# against a fresh devnet with its analytics service; prints a table.
set -euo pipefail
web="$(cd "$(dirname "$0")/../.." && pwd)"
root="$(cd "$web/.." && pwd)"
cd "$web"
DEVNET_ANALYTICS=1 DEVNET_HISTORY_DAYS="${DEVNET_HISTORY_DAYS:-2}" DEVNET_SETTINGS_OUT="${DEVNET_SETTINGS_OUT:-$(mktemp -d)/devnet.json}" \
  bash "$root/devnet/scripts/with-devnet.sh" npx vitest bench --run --config info/scripts/vitest.devnet.config.ts
