#!/usr/bin/env bash
# Cross-builds the server's TLS and HTTP/2 libraries for 64-bit Windows from
# Debian's own source packages, so the Windows executable uses the same
# OpenSSL and nghttp2 sources as the Linux build.
#
# Usage: deps.sh            prints the install prefix as the last stdout line
#
# The result is cached outside the checkout, one folder per pair of source
# versions: $VELKOR_WINDOWS_DEPS/<openssl-version>-<nghttp2-version>-<recipe>/
# (default /var/cache/velkor-windows-deps). A folder without its completion
# stamp is rebuilt. Progress goes to stderr.
#
# Sources come through a private apt configuration with deb-src entries; the
# system's apt configuration is read, never changed. apt checks every
# downloaded file against the signed archive index.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
toolchain="$here/../cmake/mingw-toolchain.cmake"
cache_root="${VELKOR_WINDOWS_DEPS:-/var/cache/velkor-windows-deps}"
jobs="${JOBS:-2}"
triplet=x86_64-w64-mingw32

log() { echo "deps: $*" >&2; }
die() { echo "deps: error: $*" >&2; exit 1; }

mkdir -p "$cache_root"
# Two builds sharing the cache must not fill the same folder at once.
exec 9>"$cache_root/.lock"
flock 9

is_complete() {
  local d="$1"
  [[ -f "$d/.complete" && -s "$d/lib/libssl.a" && -s "$d/lib/libcrypto.a" \
     && -s "$d/lib/libnghttp2.a" && -f "$d/include/openssl/ssl.h" \
     && -f "$d/include/nghttp2/nghttp2.h" ]]
}

# Boost is header-only here. The compiler must not see the build machine's
# whole /usr/include (glibc headers would shadow mingw's), so it gets a folder
# that holds nothing but a link to the boost headers.
link_boost() {
  local prefix="$1"
  [[ -f /usr/include/boost/version.hpp ]] || die "boost headers missing (apt package libboost-dev)"
  mkdir -p "$prefix/boost-include"
  ln -sfn /usr/include/boost "$prefix/boost-include/boost"
}

finish() {
  link_boost "$1"
  log "using $1"
  echo "$1"
  exit 0
}

# Bumped whenever the way the libraries are configured changes, so a cache
# built the old way is not reused.
recipe=r2

# The version of the source package behind an installed binary package, so
# the cache can be found without asking the archive.
installed_source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true
}

want_ssl="$(installed_source_version libssl-dev)"
want_h2="$(installed_source_version libnghttp2-dev)"
if [[ -n "$want_ssl" && -n "$want_h2" ]] && is_complete "$cache_root/$want_ssl-$want_h2-$recipe"; then
  finish "$cache_root/$want_ssl-$want_h2-$recipe"
fi

# --- private apt configuration -------------------------------------------
apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"

# deb-src twins of the system's Debian entries for this release (the one-line
# and the deb822 formats), keeping each entry's signing key.
system_source_entries() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    awk '
      function flush(   i, j, nu, ns, u, s, opt) {
        if (types ~ /(^| )deb( |$)/ && uris != "" && suites != "") {
          nu = split(uris, u, " "); ns = split(suites, s, " ")
          opt = (signed != "") ? "[signed-by=" signed "] " : ""
          for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
            print "deb-src " opt u[i] " " s[j] " " comps
        }
        types = uris = suites = comps = signed = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
        if (key == "types") types = $0
        else if (key == "uris") uris = $0
        else if (key == "suites") suites = $0
        else if (key == "components") comps = $0
        else if (key == "signed-by") signed = $0
      }
      END { flush() }' "$f"
  done
}

entries="$(system_source_entries | awk -v c="$codename" '$0 ~ /debian/ && ($3 ~ "^"c || $4 ~ "^"c)' || true)"
if [[ -z "$entries" ]]; then
  key=/usr/share/keyrings/debian-archive-keyring.gpg
  entries="deb-src [signed-by=$key] http://deb.debian.org/debian $codename $codename-updates main
deb-src [signed-by=$key] http://deb.debian.org/debian-security $codename-security main"
fi
printf '%s\n' "$entries" > "$apt_dir/sources.list"

apt_opts=(
  -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
  -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Get::List-Cleanup=true"
)
log "reading the source index ($(wc -l < "$apt_dir/sources.list") entries)"
if ! apt-get -q "${apt_opts[@]}" update >&2; then
  # Without the archive, any finished build in the cache beats no build.
  newest="$(ls -1dt "$cache_root"/*-"$recipe"/ 2>/dev/null | while read -r d; do
    is_complete "${d%/}" && { echo "${d%/}"; break; }; done || true)"
  [[ -n "$newest" ]] || die "apt-get update with the private source list failed and the cache is empty"
  log "archive not reachable, using the cached build"
  finish "$newest"
fi

# Source versions the archive lists, in order of preference: the installed
# one first (same sources as the Linux build), then newest first.
candidate_versions() {
  local pkg="$1" want="$2"
  apt-cache "${apt_opts[@]}" showsrc "$pkg" 2>/dev/null \
    | awk -v p="$pkg" '/^Package:/ {ok = ($2 == p)} ok && /^Version:/ {print $2}' \
    | sort -u | sort -r -V \
    | awk -v w="$want" '$0 == w {print; next} {rest[++n] = $0} END {for (i = 1; i <= n; i++) print rest[i]}'
}

mapfile -t ssl_versions < <(candidate_versions openssl "$want_ssl")
mapfile -t h2_versions < <(candidate_versions nghttp2 "$want_h2")
((${#ssl_versions[@]})) || die "no source package openssl in the archive"
((${#h2_versions[@]})) || die "no source package nghttp2 in the archive"

# A cached build of any listed version is good enough; building is the
# expensive part.
for sv in "${ssl_versions[@]}"; do
  for hv in "${h2_versions[@]}"; do
    is_complete "$cache_root/$sv-$hv-$recipe" && finish "$cache_root/$sv-$hv-$recipe"
  done
done

# --- download ------------------------------------------------------------
work="$cache_root/.work"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# The first version whose files the archive actually serves (a mirror may
# list a version before all its files have arrived).
fetch_source() {
  local pkg="$1" v; shift
  for v in "$@"; do
    rm -rf "$work/$pkg"; mkdir -p "$work/$pkg"
    if (cd "$work/$pkg" && apt-get -q "${apt_opts[@]}" source "$pkg=$v") > "$work/$pkg.fetch.log" 2>&1; then
      echo "$v"; return 0
    fi
    log "could not fetch $pkg $v, trying the next version"
  done
  cat "$work/$pkg.fetch.log" >&2
  return 1
}
ssl_ver="$(fetch_source openssl "${ssl_versions[@]}")" || die "apt-get source openssl failed"
h2_ver="$(fetch_source nghttp2 "${h2_versions[@]}")" || die "apt-get source nghttp2 failed"
prefix="$cache_root/$ssl_ver-$h2_ver-$recipe"
staging="$cache_root/.staging"
rm -rf "$staging" "$prefix"
trap 'rm -rf "$work" "$staging"' EXIT

# --- build ---------------------------------------------------------------
log "building OpenSSL $ssl_ver and nghttp2 $h2_ver for $triplet (a few minutes)"
ssl_src="$(find "$work/openssl" -mindepth 1 -maxdepth 1 -type d -name 'openssl-*' | head -1)"
h2_src="$(find "$work/nghttp2" -mindepth 1 -maxdepth 1 -type d -name 'nghttp2-*' | head -1)"
[[ -d "$ssl_src" && -d "$h2_src" ]] || die "unpacked sources not found in $work"

# The executable takes its settings from the environment only, so the library
# must never read a configuration file or load code from a folder. Left to
# itself it bakes the build machine's prefix in as its default folders, and on
# Windows such a path without a drive letter resolves on the current drive,
# where any user may create it. No loadable engines or modules at all, no
# automatic configuration load, and default folders whose names contain
# characters no Windows file name may hold ('<', '>'), so nothing can ever
# be found there.
no_dir='<no-folder>'
# (set -e does not apply inside a subshell tested with ||, hence the &&.)
start=$SECONDS
(
  cd "$ssl_src" &&
  ./Configure mingw64 --cross-compile-prefix="$triplet-" \
    no-shared no-tests no-module no-legacy no-engine no-dso no-autoload-config \
    --prefix="$staging" --libdir=lib &&
  make -j"$jobs" OPENSSLDIR="$no_dir" ENGINESDIR="$no_dir" MODULESDIR="$no_dir" build_libs &&
  make install_dev
) > "$work/openssl.log" 2>&1 || { tail -30 "$work/openssl.log" >&2; die "OpenSSL build failed"; }
log "OpenSSL built in $((SECONDS - start)) s"

start=$SECONDS
(
  cmake -S "$h2_src" -B "$work/nghttp2-build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_INSTALL_LIBDIR=lib \
    -DENABLE_LIB_ONLY=ON -DENABLE_STATIC_LIB=ON -DENABLE_SHARED_LIB=OFF \
    -DHAVE_CLOCK_GETTIME=0 &&
  cmake --build "$work/nghttp2-build" -j"$jobs" &&
  cmake --install "$work/nghttp2-build"
) > "$work/nghttp2.log" 2>&1 || { tail -30 "$work/nghttp2.log" >&2; die "nghttp2 build failed"; }
log "nghttp2 built in $((SECONDS - start)) s"

printf 'openssl %s\nnghttp2 %s\n' "$ssl_ver" "$h2_ver" > "$staging/VERSIONS"
touch "$staging/.complete"
is_complete "$staging" || die "build finished but the expected libraries are missing in $staging"
mv "$staging" "$prefix"
finish "$prefix"
