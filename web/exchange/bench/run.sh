#!/usr/bin/env bash
# Prints ops/s of the exchange math's hot paths (route finding quotes 20 fractions of every route).
set -euo pipefail
cd "$(dirname "$0")/../.."
exec npx --no-install vitest bench --run --config exchange/vitest.config.ts "$@"
