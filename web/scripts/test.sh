#!/usr/bin/env bash
# Static checks (types, layering lint, format, unused exports), unit tests of
# the front end and the layout test of the exported tree in <repo>/site.
# Builds the site first when there is none (or REBUILD_SITE=1).
set -euo pipefail
web="$(cd "$(dirname "$0")/.." && pwd)"
root="$(cd "$web/.." && pwd)"
cd "$web"
export NEXT_TELEMETRY_DISABLED=1
[[ -d node_modules/next ]] || npm ci --no-audit --no-fund --loglevel=error
built_for="$(cat "$web/.site-deployment" 2>/dev/null || true)"
if bash "$root/scripts/shared-site.sh"; then
  : # the test command's one production build for every suite
elif [[ -n "${REBUILD_SITE:-}" || ! -f "$root/site/index.html" || "$built_for" != "${DEPLOYMENT:-production}" ]]; then
  bash scripts/build-site.sh
fi
# the type checks read the generated scripture file, so they run after the build
bash scripts/static-checks.sh
npx --no-install vitest run
