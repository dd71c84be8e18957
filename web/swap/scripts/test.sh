#!/usr/bin/env bash
# Swap execution, state and the shared liquidity helpers: type check, unit
# tests, then the chain-backed tests on a fresh devnet (executed swaps equal
# their quotes to the raw unit). Exits non-zero when any part fails.
set -euo pipefail
swap_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web_dir="$(cd "$swap_dir/.." && pwd)"
repo_dir="$(cd "$web_dir/.." && pwd)"
cd "$web_dir"

echo "== swap: type check"
npx tsc --noEmit -p swap/scripts/tsconfig.json

echo "== swap: unit tests"
npx vitest run --config vitest.config.ts swap/execution swap/state shared/liquidity --exclude '**/*.devnet.test.ts'

echo "== swap: devnet tests"
bash "$repo_dir/devnet/scripts/with-devnet.sh" npx vitest run --config swap/scripts/vitest.devnet.config.ts "$@"
