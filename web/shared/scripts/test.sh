#!/usr/bin/env bash
# The shared layer: unit and component tests, then the dollar prices against a
# fresh devnet with its analytics service (which answers the pair-statistics paths).
set -euo pipefail
web="$(cd "$(dirname "$0")/../.." && pwd)"
root="$(cd "$web/.." && pwd)"
cd "$web"
npx vitest run shared
DEVNET_ANALYTICS=1 DEVNET_SETTINGS_OUT="${DEVNET_SETTINGS_OUT:-$(mktemp -d)/devnet.json}" \
  bash "$root/devnet/scripts/with-devnet.sh" npx vitest run --config shared/scripts/vitest.devnet.config.ts
