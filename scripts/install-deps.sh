#!/usr/bin/env bash
# Installs everything the builds and tests need on a fresh Debian machine:
# the apt packages each subsystem lists in its apt-packages.txt, and the npm
# packages of every folder that has a lock file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t pkgs < <(cat scripts/apt-packages.txt */apt-packages.txt */*/apt-packages.txt 2>/dev/null \
  | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
if ((${#pkgs[@]})); then
  missing=()
  for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
fi
export NEXT_TELEMETRY_DISABLED=1
for dir in web devnet devnet/analytics e2e web/launch/contract; do
  [[ -f "$dir/package-lock.json" ]] || continue
  # Skip when node_modules was installed from this very lock file.
  want="$(sha256sum "$dir/package-lock.json" | cut -d' ' -f1)"
  have="$(cat "$dir/node_modules/.installed-lock-sha256" 2>/dev/null || true)"
  if [[ "$want" != "$have" ]]; then
    echo "install-deps: npm ci in $dir"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
    echo "$want" > "$dir/node_modules/.installed-lock-sha256"
  fi
done
