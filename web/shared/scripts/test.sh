#!/usr/bin/env bash
# The shared layer's chain-backed tests: the dollar prices against a fresh
# devnet with its analytics service (which answers the pair-statistics paths).
# Its unit and component tests run with the web suite (web/scripts/test.sh).
set -euo pipefail
web="$(cd "$(dirname "$0")/../.." && pwd)"
root="$(cd "$web/.." && pwd)"
cd "$web"
DEVNET_ANALYTICS=1 DEVNET_SETTINGS_OUT="${DEVNET_SETTINGS_OUT:-$(mktemp -d)/devnet.json}" \
  bash "$root/devnet/scripts/with-devnet.sh" npx vitest run --config shared/scripts/vitest.devnet.config.ts
