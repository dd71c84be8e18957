#!/usr/bin/env bash
# The launch token's checks: builds the artifacts, checks them without a
# chain (layout, pinned library releases, recompiled bytecode) together with
# the explorer stand-in's request handling, then runs the contract and the
# verification checks on a fresh devnet with the explorer beside it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
root="$(cd "$here/../../.." && pwd)"
cd "$here"
want="$(sha256sum package-lock.json | cut -d' ' -f1)"
if [[ "$want" != "$(cat node_modules/.installed-lock-sha256 2>/dev/null || true)" ]]; then
  npm ci --no-audit --no-fund --loglevel=error
  echo "$want" > node_modules/.installed-lock-sha256
fi
node scripts/build.mjs
# The explorer's own checks need the devnet's packages (its compiler).
source "$root/devnet/scripts/ensure-deps.sh"
node --test --test-reporter=spec test/build.test.mjs "$root/devnet/explorer/test/"*.test.mjs
DEVNET_EXPLORER=1 bash "$root/devnet/scripts/with-devnet.sh" \
  node --test --test-concurrency=1 --test-reporter=spec test/contract.test.mjs test/router.test.mjs test/explorer.test.mjs
