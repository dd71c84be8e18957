#!/usr/bin/env bash
# Cross-builds Velkor.exe (64-bit Windows console program) from the same
# sources as the Linux server, with the site tree embedded, and puts the
# release artefacts into dist/: both executables and their SHA-256 sums.
#
# Usage: build.sh [site_dir]        (make windows)
#   site_dir  defaults to site/ when it holds index.html, else the test
#             fixture site secure-server/tests/fixture-site
# Environment:
#   DEPLOYMENT            settings file under config/deployments/ (production)
#   VELKOR_WINDOWS_DEPS   cache of the cross-built libraries (see deps.sh)
#   VELKOR_LOGO           PNG the icon is made from (the site's logo.png)
#   JOBS                  parallel compile jobs (2)
#
# Output: secure-server/build/windows/Velkor.exe, dist/{velkor,Velkor.exe,SHA256SUMS}
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
server="$(cd "$here/.." && pwd)"
root="$(cd "$server/.." && pwd)"
jobs="${JOBS:-2}"
deployment="${DEPLOYMENT:-production}"

if (($# > 1)); then echo "usage: $0 [site_dir]" >&2; exit 2; fi
if (($# == 1)); then
  site="$1"
elif [[ -f "$root/site/index.html" ]]; then
  site="$root/site"
else
  site="$server/tests/fixture-site"
fi
[[ -f "$site/index.html" ]] || { echo "windows build: $site has no index.html" >&2; exit 1; }
site="$(cd "$site" && pwd)"

echo "windows build: site $site, deployment $deployment"
deps="$(bash "$here/deps.sh" | tail -1)"

out="$server/build/windows"
mkdir -p "$out"
# Both executables embed one copy of the tree, taken now, even if the site
# is rebuilt while they compile. (cp -a keeps the times, so an unchanged tree
# is not packed again.)
snapshot="$out/site"
if [[ "$site" != "$snapshot" ]]; then
  rm -rf "$snapshot"
  cp -a "$site/." "$snapshot/"
  site="$snapshot"
fi

# An explicit logo wins; else the embedded site's own logo, the picture the
# user already knows from the browser tab.
logo="${VELKOR_LOGO:-$site/logo.png}"
cmake -S "$server" -B "$out" \
  -DCMAKE_TOOLCHAIN_FILE="$server/cmake/mingw-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DVELKOR_BUILD_TESTS=OFF \
  -DVELKOR_SITE_DIR="$site" \
  -DVELKOR_DEPLOYMENT="$deployment" \
  -DVELKOR_DEPLOYMENT_FILE="$root/config/deployments/$deployment.json" \
  -DVELKOR_LOGO="$logo" \
  -DOPENSSL_USE_STATIC_LIBS=ON \
  -DOPENSSL_ROOT_DIR="$deps" \
  -DOPENSSL_INCLUDE_DIR="$deps/include" \
  -DOPENSSL_SSL_LIBRARY="$deps/lib/libssl.a" \
  -DOPENSSL_CRYPTO_LIBRARY="$deps/lib/libcrypto.a" \
  -DSSL_EAY="$deps/lib/libssl.a" -DLIB_EAY="$deps/lib/libcrypto.a" \
  -DNGHTTP2_INCLUDE_DIR="$deps/include" \
  -DNGHTTP2_LIBRARY="$deps/lib/libnghttp2.a" \
  -DBoost_NO_BOOST_CMAKE=ON \
  -DBoost_INCLUDE_DIR="$deps/boost-include" \
  > "$out/configure.log" 2>&1 || { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out" --target velkor content_types_test -j"$jobs"

exe="$out/Velkor.exe"
[[ -f "$exe" ]] || { echo "windows build: $exe was not produced" >&2; exit 1; }
x86_64-w64-mingw32-strip "$exe"
echo "windows build: $exe ($(stat -c %s "$exe") bytes)"

# Release artefacts: the Linux build of the same site next to the Windows one.
dist="$root/dist"
mkdir -p "$dist"
rm -f "$dist/SHA256SUMS" "$dist/velkor" "$dist/Velkor.exe"
cp "$exe" "$dist/Velkor.exe"
artefacts=(Velkor.exe)
if [[ -f "$server/scripts/build.sh" ]] && bash "$server/scripts/build.sh" release "$site"; then
  cp "$server/build/release/velkor" "$dist/velkor"
  artefacts=(velkor Velkor.exe)
else
  echo "windows build: no Linux build, dist/ holds Velkor.exe only" >&2
fi
(cd "$dist" && sha256sum "${artefacts[@]}" > SHA256SUMS && cat SHA256SUMS)
