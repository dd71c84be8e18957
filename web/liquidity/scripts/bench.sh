#!/usr/bin/env bash
# Figures of the concentrated-liquidity form in Chromium on a fresh devnet with its
# analytics service (printed, never asserted): navigation to /add until the range chart
# and a typed amount's dependent amount are shown (median of 10 loads), and the
# page-thread tasks over 50 ms while the range brush is dragged. Builds the site and the
# server for that devnet first unless SKIP_BUILD=1 (the site embeds the devnet's settings).
set -euo pipefail
web="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
root="$(cd "$web/.." && pwd)"
export DEVNET_ANALYTICS=1 DEVNET_HISTORY_DAYS="${DEVNET_HISTORY_DAYS:-1}"
bash "$root/devnet/scripts/with-devnet.sh" bash -c '
  set -euo pipefail
  if [[ -z "${SKIP_BUILD:-}" ]]; then (cd "'"$root"'" && DEPLOYMENT=devnet bash scripts/build-server.sh > /dev/null); fi
  cd "'"$root"'/e2e" && node bench/add-liquidity.bench.mjs'
