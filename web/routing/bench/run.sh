#!/usr/bin/env bash
# Prints the route-search figures; run under the devnet wrapper:
#   bash devnet/scripts/with-devnet.sh bash web/routing/bench/run.sh
set -euo pipefail
web_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$web_dir"
npx vite-node routing/bench/searchBenchmark.ts
npx vite-node routing/bench/workerSearchCpu.ts
