#!/usr/bin/env bash
# Puts the production site that scripts/test-all.sh built once for the whole
# run (its tree in PRODUCTION_SITE_DIR) into <repo>/site, so a suite needs no
# Next.js build of its own. Exits 1, touching nothing, when there is no shared
# tree or another deployment is wanted: the caller then builds the site itself.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shared="${PRODUCTION_SITE_DIR:-}"
[[ -n "$shared" && "${DEPLOYMENT:-production}" == production ]] || exit 1
if [[ ! -f "$shared/index.html" ]]; then
  echo "shared-site: PRODUCTION_SITE_DIR=$shared holds no site; building instead" >&2
  exit 1
fi
# Copied every time: an earlier suite may have built another deployment into
# site/. (cp -a keeps the times, so the server build packs nothing again.)
rm -rf "$root/site"
cp -a "$shared" "$root/site"
echo production > "$root/web/.site-deployment"
echo "shared-site: site/ holds this run's production build"
