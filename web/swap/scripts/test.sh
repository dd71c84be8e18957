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

# One devnet for both groups; the classic-leg group equals its quotes only on
# a devnet whose classic pairs charge the fees the front end quotes.
devnet_tests='
  status=0
  echo "== swap: devnet tests (concentrated legs, wraps, revert texts)"
  npx vitest run --config swap/scripts/vitest.devnet.config.ts concentratedLegs wrapAndRevertTexts || status=1
  echo "== swap: devnet tests (classic legs: V2 pairs, mixed routes, V1 router)"
  npx vitest run --config swap/scripts/vitest.devnet.config.ts classicLegs || status=1
  exit $status
'
bash "$repo_dir/devnet/scripts/with-devnet.sh" bash -c "$devnet_tests"
