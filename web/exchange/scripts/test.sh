#!/usr/bin/env bash
# Exchange math suite: unit tests, then the differential tests against a
# fresh devnet (started and stopped by the devnet's wrapper). Exits non-zero
# when either part fails or when the devnet wrapper is missing.
set -euo pipefail
exchange_dir="$(cd "$(dirname "$0")/.." && pwd)"
web_dir="$(dirname "$exchange_dir")"
root_dir="$(dirname "$web_dir")"
with_devnet="$root_dir/devnet/scripts/with-devnet.sh"

cd "$web_dir"
[[ -d node_modules/vitest ]] || npm ci --no-audit --no-fund --loglevel=error
echo "== exchange: type check"
npx --no-install tsc -p exchange/tsconfig.json
echo "== exchange: unit tests"
# the devnet variables select the differential suite, so keep them out of the unit run
env -u DEVNET_RPC_URL -u DEVNET_SETTINGS npx --no-install vitest run --config exchange/vitest.config.ts

echo "== exchange: differential tests against the devnet"
if [[ ! -f "$with_devnet" ]]; then
  echo "exchange: $with_devnet is missing; the differential tests cannot run" >&2
  exit 1
fi
# a private settings file, so parallel runs of other suites keep theirs
settings_out="$(mktemp --suffix=.json)"
trap 'rm -f "$settings_out"' EXIT
DEVNET_SETTINGS_OUT="$settings_out" bash "$with_devnet" bash -c 'cd "$0" && npx --no-install vitest run --config exchange/vitest.config.ts' "$web_dir"
