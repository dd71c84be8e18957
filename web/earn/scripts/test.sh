#!/usr/bin/env bash
# Farm data and ROI suite: type check and unit tests, then the chain-backed
# tests against a fresh devnet (started and stopped by the devnet's wrapper).
# Exits non-zero when either part fails or when the devnet wrapper is missing.
set -euo pipefail
earn_dir="$(cd "$(dirname "$0")/.." && pwd)"
web_dir="$(dirname "$earn_dir")"
root_dir="$(dirname "$web_dir")"
with_devnet="$root_dir/devnet/scripts/with-devnet.sh"
config="earn/scripts/vitest.config.ts"

cd "$web_dir"
[[ -d node_modules/vitest ]] || npm ci --no-audit --no-fund --loglevel=error
echo "== earn: type check"
npx --no-install tsc -p earn/scripts/tsconfig.json
echo "== earn: unit tests"
# the devnet variables select the chain-backed files, so keep them out of the unit run
env -u DEVNET_RPC_URL -u DEVNET_SETTINGS npx --no-install vitest run --config "$config"

echo "== earn: farm reads against the devnet"
if [[ ! -f "$with_devnet" ]]; then
  echo "earn: $with_devnet is missing; the chain-backed tests cannot run" >&2
  exit 1
fi
# a private settings file, so parallel runs of other suites keep theirs
settings_out="$(mktemp --suffix=.json)"
trap 'rm -f "$settings_out"' EXIT
DEVNET_SETTINGS_OUT="$settings_out" bash "$with_devnet" bash -c 'cd "$0" && npx --no-install vitest run --config "$1"' "$web_dir" "$config"
