#!/usr/bin/env bash
# Starts the local chain (127.0.0.1, port DEVNET_PORT or 8545, chain id 369),
# deploys and seeds the exchange, writes config/deployments/devnet.json and
# keeps running until Ctrl+C.
set -euo pipefail
source "$(dirname "$0")/ensure-deps.sh"
exec node "$devnet_dir/src/start.mjs" "$@"
