# Sourced by the devnet scripts: installs devnet/node_modules from the lock
# file when it is missing or stale, with the same marker as the top-level
# install step, so a clean checkout needs nothing done by hand.
devnet_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
want="$(sha256sum "$devnet_dir/package-lock.json" | cut -d' ' -f1)"
have="$(cat "$devnet_dir/node_modules/.installed-lock-sha256" 2>/dev/null || true)"
if [[ "$want" != "$have" ]]; then
  echo "devnet: npm ci in $devnet_dir" >&2
  (cd "$devnet_dir" && npm ci --no-audit --no-fund --loglevel=error) >&2
  echo "$want" > "$devnet_dir/node_modules/.installed-lock-sha256"
fi
