#!/usr/bin/env bash
# Runs inside devnet/scripts/with-devnet.sh: builds the site and the server for
# the devnet deployment (unless SKIP_BUILD=1) and runs the devnet browser tests.
set -euo pipefail
e2e="$(cd "$(dirname "$0")/.." && pwd)"
root="$(cd "$e2e/.." && pwd)"
: "${DEVNET_RPC_URL:?run under devnet/scripts/with-devnet.sh}"
export DEPLOYMENT=devnet
if [[ -z "${SKIP_BUILD:-}" ]]; then
  (cd "$root" && bash scripts/build-server.sh)
fi
cd "$e2e"
# E2E_FILES narrows the run to some files (space-separated globs under tests/devnet/).
files=(tests/devnet/*.test.mjs)
if [[ -n "${E2E_FILES:-}" ]]; then
  read -r -a globs <<< "$E2E_FILES"
  files=()
  for g in "${globs[@]}"; do files+=(tests/devnet/$g); done
fi
node --test --test-concurrency=1 "${files[@]}"
