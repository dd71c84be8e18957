#!/usr/bin/env bash
# Prints how fast a found trade is encoded for the smart router (operations per second).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
npx vitest bench --run --config vitest.config.ts swap/execution
