#!/usr/bin/env bash
# Type checks of every TypeScript project under web/, lint with the layering
# rules, the format check and the unused-export check. Any finding fails.
set -euo pipefail
web="$(cd "$(dirname "$0")/.." && pwd)"
cd "$web"
shopt -s nullglob
for config in tsconfig.json */tsconfig.json; do
  echo "== static: tsc -p $config"
  npx --no-install tsc --noEmit -p "$config"
done
echo "== static: eslint (layering, cycles, hooks)"
npx --no-install eslint --max-warnings 0 .
echo "== static: prettier --check"
npx --no-install prettier --check --log-level warn .
echo "== static: unused exports"
npx --no-install knip --include exports,types,nsExports,nsTypes,enumMembers,duplicates
