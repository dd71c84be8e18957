#!/usr/bin/env bash
# Answer times of the service on a fresh devnet with a week and a day of past
# trading (DEVNET_HISTORY_DAYS, default 8); arguments go to bench/run.mjs (runs).
set -euo pipefail
dir="$(cd "$(dirname "$0")/.." && pwd)"
cd "$dir"
node -e "import('./src/launch.mjs').then((m) => m.ensureInstalled())"
DEVNET_ANALYTICS=1 DEVNET_HISTORY_DAYS="${DEVNET_HISTORY_DAYS:-8}" DEVNET_SETTINGS_OUT="${DEVNET_SETTINGS_OUT:-$(mktemp -d)/devnet.json}" \
  bash ../scripts/with-devnet.sh node bench/run.mjs "$@"
