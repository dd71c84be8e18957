#!/usr/bin/env bash
# Static export of web/ into <repo>/site: next build (output: 'export'), then
# the generated assets (scripture data, artwork, font, drawing library) and
# the deployment's top-level files. Honours DEPLOYMENT (default production).
# Prints the first-load size table at the end.
set -euo pipefail
web="$(cd "$(dirname "$0")/.." && pwd)"
root="$(cd "$web/.." && pwd)"
# SITE_DIR puts the tree elsewhere (a devnet build next to the production one).
site="${SITE_DIR:-$root/site}"
export NEXT_TELEMETRY_DISABLED=1
export DEPLOYMENT="${DEPLOYMENT:-production}"
cd "$web"

if [[ ! -d node_modules/next ]]; then
  npm ci --no-audit --no-fund --loglevel=error
fi

echo "build-site: deployment $DEPLOYMENT"
mkdir -p generated
node scripts/scripture.js generated/kjv.json
# The launch token's flattened source and its bytecode, made together by one
# step (launch/contract/README.md); the launch wizard imports both.
if [[ ! -d launch/contract/node_modules/solc ]]; then
  (cd launch/contract && npm ci --no-audit --no-fund --loglevel=error)
fi
node launch/contract/scripts/build.mjs

rm -rf out .next
npx --no-install next build

rm -rf "$site"
cp -a out "$site"

# The export leaves an empty folder named after the build id next to static/.
build_id="$(node -e 'const m=require("./.next/build-manifest.json");process.stdout.write(require("fs").readFileSync(".next/BUILD_ID","utf8"))')"
if [[ -d "$site/_next/$build_id" ]]; then
  rmdir "$site/_next/$build_id" 2>/dev/null || { echo "build-site: _next/$build_id is not empty" >&2; exit 1; }
fi

# The drawing library of the background, served under its own name.
cp node_modules/p5/lib/p5.min.js "$site/des10.js"
bash scripts/make-art.sh "$site"
# The farm pages' early script: their first chain round leaves before the framework starts.
node scripts/early-rounds.js "$site"
node scripts/top-level-files.js "$site"

node scripts/size-report.js "$site"
# Which settings the tree was built with, so the tests rebuild it for another deployment.
[[ -n "${SITE_DIR:-}" ]] || echo "$DEPLOYMENT" > "$web/.site-deployment"
echo "build-site: site tree in $site"
