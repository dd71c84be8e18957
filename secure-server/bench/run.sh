#!/usr/bin/env bash
# Benchmark (not run by CI): our server against nginx (and h2o when
# installed) on one tree, alternating the servers within one run.
#   run.sh [site_dir]   default: site/ when built, else the test fixture
# BENCH_SECONDS (default 5) and BENCH_ROUNDS (default 2) tune the run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
root="$(cd "$here/.." && pwd)"
site="${1:-}"
if [[ -z "$site" ]]; then
  if [[ -f "$root/site/index.html" ]]; then site="$root/site"; else site="$here/tests/fixture-site"; fi
fi
site="$(cd "$site" && pwd)"
for tool in wrk h2load nginx openssl; do
  command -v "$tool" >/dev/null || { echo "bench: $tool missing (bash scripts/install-deps.sh installs it)" >&2; exit 1; }
done
bash "$here/scripts/build.sh" release "$site" >&2
deployment="$root/config/deployments/${DEPLOYMENT:-production}.json"
csp="$(python3 - "$deployment" <<'PY'
import json, sys
c = json.load(open(sys.argv[1]))["csp"]
print("default-src 'self'; script-src 'self' 'unsafe-inline'; style-src 'self' 'unsafe-inline' " + c["fontStyleOrigin"]
      + "; font-src 'self' data: " + c["fontFileOrigin"] + "; img-src 'self' data: https:; connect-src 'self' https: wss:; "
      + "frame-src " + c["tagManagerOrigin"] + "; object-src 'none'; base-uri 'self'; form-action 'self'; frame-ancestors 'none'")
PY
)"
echo "bench: site $site" >&2
exec python3 "$here/bench/bench.py" --binary "$here/build/release/velkor" --site "$site" --csp "$csp" \
  --seconds "${BENCH_SECONDS:-5}" --rounds "${BENCH_ROUNDS:-2}"
