#!/usr/bin/env bash
# The liquidity view's pure layers: type check, unit tests, then the
# chain-backed tests on a fresh devnet (mints, increases, removals, collects
# and classic adds/removes move exactly the amounts shown, to the raw unit).
# Exits non-zero when any part fails.
set -euo pipefail
liquidity_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web_dir="$(cd "$liquidity_dir/.." && pwd)"
repo_dir="$(cd "$web_dir/.." && pwd)"
cd "$web_dir"

echo "== liquidity: type check"
npx tsc --noEmit -p liquidity/scripts/tsconfig.json

echo "== liquidity: unit tests"
npx vitest run --config vitest.config.ts liquidity --exclude '**/*.devnet.test.ts'

echo "== liquidity: devnet tests"
bash "$repo_dir/devnet/scripts/with-devnet.sh" npx vitest run --config liquidity/scripts/vitest.devnet.config.ts
