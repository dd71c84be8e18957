#!/usr/bin/env bash
# Runs one command against a fresh, seeded devnet and stops the chain
# afterwards, whatever happens; exits with the command's status.
#   devnet/scripts/with-devnet.sh <command> [args…]
# The command sees DEVNET_RPC_URL (http://127.0.0.1:PORT), DEVNET_SETTINGS
# (absolute path of the settings file written, by default
# config/deployments/devnet.json) and DEPLOYMENT=devnet. The port is a free
# one unless DEVNET_PORT is set; DEVNET_SETTINGS_OUT moves the settings file.
set -euo pipefail
if (($# == 0)); then
  echo "usage: $0 <command> [args…]" >&2
  exit 2
fi
source "$(dirname "$0")/ensure-deps.sh"
# Opt-in: the block-explorer stand-in beside the chain (devnet/explorer/).
if [[ "${DEVNET_EXPLORER:-}" == 1 ]]; then set -- node "$devnet_dir/explorer/with-explorer.mjs" -- "$@"; fi
# The node process owns anvil: it stops it when the command ends or when a
# signal arrives, and passes the command's exit status through.
exec node "$devnet_dir/src/start.mjs" --exec -- "$@"
