#!/usr/bin/env bash
# Builds the release server with the site embedded. The site comes from the
# web build when the front end exists (the test command's shared production
# build when it made one, see shared-site.sh); before that, the test fixture.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if [[ -f web/scripts/build-site.sh && -z "${SKIP_SITE:-}" ]] && ! bash scripts/shared-site.sh; then
  bash web/scripts/build-site.sh
fi
site_dir="$root/site"
if [[ ! -f "$site_dir/index.html" ]]; then
  site_dir="$root/secure-server/tests/fixture-site"
  echo "build-server: no site/ yet, embedding the test fixture $site_dir" >&2
fi
bash secure-server/scripts/build.sh release "$site_dir"
