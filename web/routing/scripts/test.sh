#!/usr/bin/env bash
# Route finding: unit tests, then the chain-backed tests (Node and Chromium)
# against a fresh devnet. Exits non-zero when either fails.
set -euo pipefail
routing_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web_dir="$(cd "$routing_dir/.." && pwd)"
repo_dir="$(cd "$web_dir/.." && pwd)"
cd "$web_dir"

echo "== routing: unit tests"
npx vitest run --config routing/vitest.config.ts

echo "== routing: devnet tests"
bash "$repo_dir/devnet/scripts/with-devnet.sh" npx vitest run --config routing/vitest.config.ts
