#!/usr/bin/env bash
# Swap figures, printed (never asserted):
#  1. smart-router encoding speed of found trades (operations per second);
#  2. first-load JavaScript of "/" and "/swap" (gzip) from the production
#     build in <repo>/site, and whether a chart library is in that first load;
#  3. in Chromium on a fresh devnet: the first quote from the last keystroke
#     to the output filled (median of 20) and the longest main-thread task
#     while typing quickly.
# SKIP_BROWSER=1 leaves out 3 (it builds the site and server for the devnet).
set -euo pipefail
web="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
root="$(cd "$web/.." && pwd)"
cd "$web"

echo "== swap bench: encoding"
npx vitest bench --run --config vitest.config.ts swap/execution

echo "== swap bench: first load of the swap page"
site="${SITE_DIR:-$root/site}"
if [[ ! -f "$site/index.html" ]]; then
  echo "no site in $site: building the production site"
  SITE_DIR="$site" bash scripts/build-site.sh > /dev/null
fi
node swap/scripts/first-load.js "$site"

if [[ -z "${SKIP_BROWSER:-}" ]]; then
  echo "== swap bench: Chromium on the devnet"
  bash "$root/devnet/scripts/with-devnet.sh" bash -c "cd '$root' && bash scripts/build-server.sh > /dev/null && node e2e/bench/swap-quote.bench.mjs"
fi
