#!/usr/bin/env bash
# Runs every suite in dependency order and keeps going after a failure, so
# one run shows everything that is broken. Exits non-zero if any suite failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
suites=(
  secure-server/scripts/test.sh
  web/scripts/test.sh
  web/exchange/scripts/test.sh
  web/routing/scripts/test.sh
  devnet/scripts/test.sh
  e2e/scripts/test.sh
  secure-server/windows/test.sh
)
passed=0; failed=0; failed_names=()
for s in "${suites[@]}"; do
  [[ -f "$s" ]] || continue
  echo "=== suite: $s ($(date +%T))"
  start=$SECONDS
  if bash "$s"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1)); failed_names+=("$s")
  fi
  echo "=== suite: $s took $((SECONDS - start)) s"
done
echo "suites: ${passed} passed, ${failed} failed ${failed_names[*]:-}"
[[ $failed -eq 0 ]]
