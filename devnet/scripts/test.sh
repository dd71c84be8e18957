#!/usr/bin/env bash
# The devnet's checks: starts a fresh devnet (seeding time is printed), runs
# every check against it with node's test runner, and stops it.
set -euo pipefail
source "$(dirname "$0")/ensure-deps.sh"
cd "$devnet_dir"
# One file at a time: the checks share one chain.
exec bash scripts/with-devnet.sh node --test --test-concurrency=1 --test-reporter=spec test/*.test.mjs
