#!/usr/bin/env bash
# Configures and builds the server with a site tree embedded.
#   build.sh <release|debug|asan> <site_dir>
# Output: secure-server/build/<mode>/velkor (plus allowed_top_level.txt, the
# allow-list generated from the tree). DEPLOYMENT picks the settings file
# config/deployments/$DEPLOYMENT.json (default production). Tests are built
# when VELKOR_BUILD_TESTS=ON (test.sh sets it). JOBS defaults to 2.
# VELKOR_BUILD_DIR overrides the build folder (the test suite uses its own, so
# a concurrent `make server` with the real site never swaps the tree under it).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:?usage: build.sh <release|debug|asan> <site_dir>}"
site="${2:?usage: build.sh <release|debug|asan> <site_dir>}"
site="$(cd "$site" && pwd)"

case "$mode" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DVELKOR_SANITIZE=OFF) ;;
  debug)   flags=(-DCMAKE_BUILD_TYPE=Debug -DVELKOR_SANITIZE=OFF) ;;
  # -O1 -g1: sanitizer builds of Asio/Beast are slow to compile at -O2 -g.
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DVELKOR_SANITIZE=ON) ;;
  *) echo "build.sh: unknown mode '$mode' (release, debug or asan)" >&2; exit 2 ;;
esac

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
build="${VELKOR_BUILD_DIR:-$here/build/$mode}"
# A build folder keeps its generator; only pass one when creating it.
[[ -f "$build/CMakeCache.txt" ]] && generator=()

cmake -S "$here" -B "$build" "${generator[@]}" "${flags[@]}" \
  -DVELKOR_SITE_DIR="$site" \
  -DVELKOR_DEPLOYMENT="${DEPLOYMENT:-production}" \
  -DVELKOR_BUILD_TESTS="${VELKOR_BUILD_TESTS:-OFF}" >/dev/null
cmake --build "$build" -j "${JOBS:-2}"
