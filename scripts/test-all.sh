#!/usr/bin/env bash
# Runs every suite in dependency order and keeps going after a failure, so
# one run shows everything that is broken. The production site is built once
# up front and shared with the suites through PRODUCTION_SITE_DIR (see
# shared-site.sh; a suite run alone builds it itself). A suite script that is
# missing counts as failed. Ends with each step's time, the total time and,
# as the last line, "suites: N passed, N failed". Exits non-zero if any step
# failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
suites=(
  secure-server/scripts/test.sh
  web/scripts/test.sh
  web/exchange/scripts/test.sh
  web/routing/scripts/test.sh
  devnet/scripts/test.sh
  devnet/analytics/scripts/test.sh
  web/launch/contract/scripts/test.sh
  web/shared/scripts/test.sh
  web/earn/scripts/test.sh
  web/info/scripts/test.sh
  web/swap/scripts/test.sh
  web/liquidity/scripts/test.sh
  e2e/scripts/test.sh
  secure-server/windows/test.sh
)
run_start=$SECONDS
passed=0; failed=0; report=()

# step <name> <command...>: runs it, counts it and notes its time.
step() {
  local name="$1"; shift
  echo "=== $name ($(date +%T))"
  local start=$SECONDS
  if "$@"; then
    passed=$((passed + 1)); outcome=passed
  else
    failed=$((failed + 1)); outcome=FAILED
  fi
  report+=("$(printf '%6d s  %-6s  %s' $((SECONDS - start)) "$outcome" "$name")")
  echo "=== $name: $outcome in $((SECONDS - start)) s"
}

missing() {
  echo "test-all: suite script $1 is missing" >&2
  return 1
}

unset PRODUCTION_SITE_DIR
shared_site="$root/build/test-site/production"
build_shared_site() {
  DEPLOYMENT=production bash web/scripts/build-site.sh || return 1
  rm -rf "$shared_site" && mkdir -p "$(dirname "$shared_site")" && cp -a site "$shared_site"
}
step "production site build (shared)" build_shared_site
# Only a finished build is shared; without one each suite builds its own.
[[ $outcome == passed ]] && export PRODUCTION_SITE_DIR="$shared_site"

for s in "${suites[@]}"; do
  if [[ -f "$s" ]]; then
    step "$s" bash "$s"
  else
    step "$s" missing "$s"
  fi
done

echo "=== times"
printf '%s\n' "${report[@]}"
printf '%6d s  total\n' $((SECONDS - run_start))
echo "suites: ${passed} passed, ${failed} failed"
[[ $failed -eq 0 ]]
