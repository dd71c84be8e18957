#!/usr/bin/env bash
# The whole exchange offline: starts the devnet (port DEVNET_PORT, default
# 8545), builds the site against its settings and the server, then serves it
# (PORT, default 3000). Ctrl+C stops the server and the chain (and the
# analytics service and the explorer stand-in, which run beside the chain).
# The server is built in secure-server/build/demo: the devnet build must not
# take the place of the production one that `make run` and the browser tests
# use (build/release), and a folder of its own always reads the devnet's
# settings, whose policy lets the site reach the node over http and ws.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DEVNET_PORT="${DEVNET_PORT:-8545}"
# The info pages read the analytics service beside the chain (HTTP on
# DEVNET_ANALYTICS_PORT, default 8547), with a week and a day of past trading.
export DEVNET_ANALYTICS="${DEVNET_ANALYTICS:-1}"
export DEVNET_ANALYTICS_PORT="${DEVNET_ANALYTICS_PORT:-8547}"
export DEVNET_HISTORY_DAYS="${DEVNET_HISTORY_DAYS:-8}"
# The launch wizard submits its token's source to the block-explorer stand-in
# (HTTP on EXPLORER_PORT, default 8549; DEVNET_EXPLORER=0 leaves it out).
export DEVNET_EXPLORER="${DEVNET_EXPLORER:-1}"
export EXPLORER_PORT="${EXPLORER_PORT:-8549}"
export VELKOR_BUILD_DIR="$root/secure-server/build/demo"
cd "$root"
exec bash devnet/scripts/with-devnet.sh bash -c '
  set -euo pipefail
  DEPLOYMENT=devnet bash scripts/build-server.sh
  echo "demo: chain at $DEVNET_RPC_URL, settings $DEVNET_SETTINGS; press Ctrl+C to stop"
  exec "$VELKOR_BUILD_DIR/velkor"
'
