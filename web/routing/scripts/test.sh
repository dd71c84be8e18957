#!/usr/bin/env bash
# Route finding: unit tests, then the chain-backed tests (Node and Chromium)
# against a fresh devnet, including a site built for that devnet. Exits
# non-zero when either fails.
set -euo pipefail
routing_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web_dir="$(cd "$routing_dir/.." && pwd)"
repo_dir="$(cd "$web_dir/.." && pwd)"
cd "$web_dir"

echo "== routing: unit tests"
# the devnet variables select the chain-backed suite, so keep them out of the unit run
env -u DEVNET_RPC_URL -u DEVNET_SETTINGS -u DEVNET_SITE_DIR npx --no-install vitest run --config routing/vitest.config.ts

echo "== routing: devnet tests"
devnet_site="$(mktemp -d)"
trap 'rm -rf "$devnet_site"' EXIT
# the site is built for the devnet this run starts, so its addresses are that chain's
bash "$repo_dir/devnet/scripts/with-devnet.sh" bash -c '
  set -euo pipefail
  cd "$0"
  SITE_DIR="$1" nice -n 10 bash scripts/build-site.sh > "$1.build.log" 2>&1 || { cat "$1.build.log" >&2; exit 1; }
  DEVNET_SITE_DIR="$1" npx --no-install vitest run --config routing/vitest.config.ts
' "$web_dir" "$devnet_site/site"
