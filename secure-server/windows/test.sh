#!/usr/bin/env bash
# Smoke test of the Windows executable under Wine: builds Velkor.exe (the
# cross-built libraries come from the cache), then checks its identity, its
# start-up lines, HTTP/1.1 and TLS with HTTP/2, that it answers like the
# Linux build, the registered content types, the browser launch and that
# Ctrl+C ends it with status 0.
#
# Usage: test.sh [site_dir]     (site as for build.sh)
#
# Wine runs the server about 20 times slower than natively: only behaviour is
# checked here, never speed.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
server="$(cd "$here/.." && pwd)"
root="$(cd "$server/.." && pwd)"
scratch="$server/build/windows/smoke"
# The release artefacts that build.sh has just made from one site tree,
# copied so that a later build elsewhere in the tree cannot swap them.
exe="$scratch/Velkor.exe"
linux_exe="$scratch/velkor-linux"
start_time=$SECONDS

passed=0
failed=0
pass() { echo "  ok    $1"; passed=$((passed + 1)); }
fail() { echo "  FAIL  $1${2:+ — $2}"; failed=$((failed + 1)); }
# expect <name> <actual> <wanted>
expect() { if [[ "$2" == "$3" ]]; then pass "$1"; else fail "$1" "got '$2', want '$3'"; fi; }
section() { echo "== $1 ($((SECONDS - start_time)) s)"; }
summary() {
  echo "windows: $passed passed, $failed failed ($((SECONDS - start_time)) s)"
  [[ $failed -eq 0 ]]
}

# --- build ---------------------------------------------------------------
section "building Velkor.exe"
# The test command builds the production site once for all suites.
site_args=("$@")
[[ $# -eq 0 && -n "${PRODUCTION_SITE_DIR:-}" ]] && site_args=("$PRODUCTION_SITE_DIR")
if ! bash "$here/build.sh" "${site_args[@]}"; then
  fail "cross-build of Velkor.exe"
  summary; exit 1
fi
pass "cross-build of Velkor.exe ($(stat -c %s "$root/dist/Velkor.exe") bytes)"

rm -rf "$scratch"
mkdir -p "$scratch/bin"
cp "$root/dist/Velkor.exe" "$exe"
[[ -f "$root/dist/velkor" ]] && cp "$root/dist/velkor" "$linux_exe"

export WINEPREFIX="$scratch/wineprefix" WINEARCH=win64 WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY

started_pids=()
cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  wineserver -k 2>/dev/null
}
trap cleanup EXIT

# --- identity, read from the file ----------------------------------------
section "executable identity"
headers="$(x86_64-w64-mingw32-objdump -p "$exe")"
expect "64-bit image" "$(grep -c 'Magic.*(PE32+)' <<< "$headers")" 1
expect "console subsystem" "$(grep -c 'Subsystem.*(Windows CUI)' <<< "$headers")" 1
# A single file to hand out: nothing beyond the DLLs every Windows has.
foreign="$(grep 'DLL Name:' <<< "$headers" | awk '{print $3}' \
  | grep -viE '^(kernel32|msvcrt|ws2_32|mswsock|crypt32|user32|advapi32|bcrypt|shell32|ole32|gdi32|ntdll)\.dll$' | tr '\n' ' ')"
expect "imports system DLLs only" "$foreign" ""
icon_sizes="$(wrestool -x --type=14 "$exe" > "$scratch/icon.ico" 2>/dev/null && icotool -l "$scratch/icon.ico" \
  | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32.*/\1x\2/p' | tr '\n' ' ')"
expect "icon at 256, 128, 64, 48, 32 and 16 px, 32-bit" "$icon_sizes" "256x256 128x128 64x64 48x48 32x32 16x16 "

section "Wine prefix"
wineboot --init > "$scratch/wineboot.log" 2>&1 && wineserver -w
# Registered types win over the built-in table, text types get a charset,
# and "text/plain" for scripts is ignored (browsers would refuse them).
for entry in '.ico=image/x-icon' '.html=text/html' '.js=text/plain'; do
  wine reg add "HKCR\\${entry%%=*}" /v "Content Type" /d "${entry#*=}" /f > /dev/null 2>&1
done
wine reg delete 'HKCR\.json' /f > /dev/null 2>&1
wineserver -w

section "registered content types (CTest under Wine)"
if ctest --test-dir "$server/build/windows" -R '^content_types$' --output-on-failure > "$scratch/ctest.log" 2>&1; then
  pass "registry entries taken, normalised or refused"
else
  fail "registry entries taken, normalised or refused" "$(tail -20 "$scratch/ctest.log")"
fi

probe="$scratch/version-probe.exe"
x86_64-w64-mingw32-gcc-posix -municode -O2 -static "$here/version-probe.c" -lversion -lshell32 -o "$probe"
version_record="$(wine "$probe" "Z:${exe//\//\\}" 2>&1 | tr -d '\r')"
expect "version record as Windows reads it" "$version_record" "FixedFileVersion=1.2.0.0
CompanyName=Velkor
FileDescription=Velkor Secure Local Server
FileVersion=1.2.0
InternalName=Velkor
OriginalFilename=Velkor.exe
ProductName=Velkor Secure Server
ProductVersion=1.2.0
Icons=1"

# --- helpers for running servers -----------------------------------------
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
windows_path() { local p="$1"; echo "Z:${p//\//\\}"; }

# run_server <name> <program> [VAR=value ...]: starts it in the background
# with stderr in $scratch/<name>.log; sets server_pid.
run_server() {
  local name="$1" program="$2"; shift 2
  local launcher=()
  [[ "$program" == *.exe ]] && launcher=(wine)
  env "$@" "${launcher[@]}" "$program" < /dev/null > "$scratch/$name.out" 2> "$scratch/$name.log" &
  server_pid=$!
  started_pids+=("$server_pid")
}

# wait_for_line <name> <text> <seconds>: true once the log holds the text.
wait_for_line() {
  local name="$1" text="$2" deadline=$((SECONDS + $3))
  while ((SECONDS < deadline)); do
    grep -qF -- "$text" "$scratch/$name.log" 2>/dev/null && return 0
    sleep 0.3
  done
  return 1
}

# wait_exit <pid> <seconds>: sets exit_status to the exit status, or to
# "running" when the process is still there. (No command substitution: only
# this shell can collect its children's status.)
wait_exit() {
  local pid="$1" deadline=$((SECONDS + $2))
  exit_status=running
  while ((SECONDS < deadline)); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; exit_status=$?; return; fi
    sleep 0.3
  done
}

log_prefix='[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} '

# fetch <base-url> <method> <path> [curl options]: status, then the headers
# (names in lower case, sorted, without Date and Content-Type), then the
# SHA-256 of the body.
fetch() {
  local base="$1" method="$2" path="$3"; shift 3
  local verb=(-X "$method" -o "$scratch/b")
  # curl prints the headers of a HEAD answer as its body; keep them apart.
  [[ "$method" == HEAD ]] && { verb=(--head -o /dev/null); : > "$scratch/b"; }
  local status
  status="$(curl -sS -k --path-as-is --max-time 60 "${verb[@]}" "$@" -D "$scratch/h" \
    -w '%{http_code}' "$base$path" 2>&1)"
  echo "$status"
  tr -d '\r' < "$scratch/h" | grep -i '^[a-z0-9-]*:' | grep -viE '^(date|content-type):' \
    | awk -F': ' '{printf "%s: %s\n", tolower($1), substr($0, length($1) + 3)}' | sort
  sha256sum < "$scratch/b" | cut -c1-16
}
content_type() {
  curl -sS -k --max-time 60 -o /dev/null -w '%{content_type}' "$@"
}

# Requests answered the same by both builds: method, path, expected status.
cases=(
  "GET / 200"
  "HEAD /index.html 200"
  "GET /add 200"
  "GET /swap/../add 307"
  "GET /%2e%2e/add 200"
  "GET /a..b 400"
  "GET /%00 400"
  "GET /.git/config 404"
  "GET /earn/nothing 200"
  "GET /images/missing.png 404"
  "GET /Swap 404"
  "POST / 405"
  "GET /robots.txt 200"
  "GET /dots10.js 200"
  "GET /.well-known/walletconnect.txt 200"
)

# --- plain HTTP ------------------------------------------------------------
section "plain HTTP/1.1"
port="$(free_port)"
run_server plain "$exe" PORT=" $port " NO_BROWSER=1
plain_pid=$server_pid
if wait_for_line plain "Welcome to the velkor Server" 120; then
  lines="$(tr -d '\r' < "$scratch/plain.log")"
  if grep -qE "^${log_prefix}server running at http://127\.0\.0\.1:$port\$" <<< "$(sed -n 1p <<< "$lines")" \
     && grep -qE "^${log_prefix}Welcome to the velkor Server\$" <<< "$(sed -n 2p <<< "$lines")"; then
    pass "start-up logs its two lines"
  else
    fail "start-up logs its two lines" "$lines"
  fi
else
  fail "start-up" "$(cat "$scratch/plain.log")"
fi
base="http://127.0.0.1:$port"

linux_base=""
if [[ -x "$linux_exe" ]]; then
  linux_port="$(free_port)"
  run_server linux "$linux_exe" PORT="$linux_port" NO_BROWSER=1
  linux_pid=$server_pid
  wait_for_line linux "Welcome to the velkor Server" 20 && linux_base="http://127.0.0.1:$linux_port"
fi
[[ -n "$linux_base" ]] || fail "Linux build to compare with" "$linux_exe missing or not starting"

for c in "${cases[@]}"; do
  read -r method path want <<< "$c"
  got="$(fetch "$base" "$method" "$path")"
  status="${got%%$'\n'*}"
  if [[ "$status" != "$want" ]]; then
    fail "$method $path" "status $status, want $want"
  elif [[ -n "$linux_base" ]]; then
    linux="$(fetch "$linux_base" "$method" "$path")"
    if [[ "$got" == "$linux" ]]; then
      pass "$method $path $status, same headers and body as Linux"
    else
      fail "$method $path same as Linux" "$(diff <(echo "$linux") <(echo "$got") | grep '^[<>]' | tr '\n' ' ')"
    fi
  fi
done

expect "registered type replaces the built-in one" "$(content_type "$base/favicon.ico")" "image/x-icon"
expect "registered text type gets a charset" "$(content_type "$base/")" "text/html; charset=utf-8"
expect "registered text/plain for .js ignored" "$(content_type "$base/dots10.js")" "text/javascript; charset=utf-8"
expect "built-in type where nothing is registered" "$(content_type "$base/manifest.json")" "application/json"

expect "keep-alive: two requests, one connection" \
  "$(curl -sS --max-time 60 -o /dev/null -o /dev/null -w '%{num_connects}' "$base/" "$base/add" | tr -d '\n')" "10"

# --- TLS and HTTP/2 --------------------------------------------------------
section "TLS with HTTP/2"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
  -keyout "$scratch/key.pem" -out "$scratch/cert.pem" > /dev/null 2>&1
tls_port="$(free_port)"
run_server tls "$exe" PORT="$tls_port" NO_BROWSER=1 \
  TLS_CERT_FILE="$(windows_path "$scratch/cert.pem")" TLS_KEY_FILE=" $(windows_path "$scratch/key.pem") "
tls_pid=$server_pid
tls_base="https://127.0.0.1:$tls_port"
if wait_for_line tls "Welcome to the velkor Server" 120 \
   && grep -qE "server running at https://127\.0\.0\.1:$tls_port\$" <(tr -d '\r' < "$scratch/tls.log"); then
  pass "TLS start-up logs the https address"
else
  fail "TLS start-up" "$(cat "$scratch/tls.log")"
fi
h2="$(curl -sS -k --http2 --max-time 60 -o "$scratch/h2body" -D "$scratch/h2head" -w '%{http_version} %{http_code}' "$tls_base/add" 2>&1)"
expect "GET /add over TLS negotiates HTTP/2" "$h2" "2 200"
expect "HSTS over TLS" "$(grep -ci '^strict-transport-security: max-age=31536000; includeSubDomains' "$scratch/h2head")" 1
expect "HTTP/1.1 over TLS still served" \
  "$(curl -sS -k --http1.1 --max-time 60 -o /dev/null -w '%{http_version} %{http_code}' "$tls_base/" 2>&1)" "1.1 200"
if [[ -n "$linux_base" ]]; then
  linux_tls_port="$(free_port)"
  run_server linux-tls "$linux_exe" PORT="$linux_tls_port" NO_BROWSER=1 \
    TLS_CERT_FILE="$scratch/cert.pem" TLS_KEY_FILE="$scratch/key.pem"
  linux_tls_pid=$server_pid
  if wait_for_line linux-tls "Welcome to the velkor Server" 20; then
    for path in /add /images/missing.png; do
      expect "HTTP/2 GET $path same as Linux" "$(fetch "$tls_base" GET "$path" --http2)" \
        "$(fetch "https://127.0.0.1:$linux_tls_port" GET "$path" --http2)"
    done
  else
    fail "Linux TLS server to compare HTTP/2 with" "$(cat "$scratch/linux-tls.log")"
  fi
  kill -INT "$linux_tls_pid" "$linux_pid" 2>/dev/null
fi

# The executable reads no OpenSSL configuration: a file that caps TLS at 1.2,
# named by OPENSSL_CONF, must change nothing.
printf 'openssl_conf = conf\n[conf]\nssl_conf = ssl\n[ssl]\nsystem_default = caps\n[caps]\nMaxProtocol = TLSv1.2\n' \
  > "$scratch/cap-tls12.cnf"
capped_port="$(free_port)"
run_server capped "$exe" PORT="$capped_port" NO_BROWSER=1 OPENSSL_CONF="$(windows_path "$scratch/cap-tls12.cnf")" \
  TLS_CERT_FILE="$(windows_path "$scratch/cert.pem")" TLS_KEY_FILE="$(windows_path "$scratch/key.pem")"
capped_pid=$server_pid
if wait_for_line capped "Welcome to the velkor Server" 120; then
  expect "OPENSSL_CONF capping TLS at 1.2 is not read: TLS 1.3 negotiated" \
    "$(curl -sS -k --tlsv1.3 --max-time 60 -o /dev/null -w '%{http_code}' "https://127.0.0.1:$capped_port/" 2>&1)" "200"
else
  fail "TLS start-up with OPENSSL_CONF set" "$(cat "$scratch/capped.log")"
fi
kill -INT "$capped_pid"
wait_exit "$capped_pid" 60

# --- shutdown on Ctrl+C ----------------------------------------------------
section "Ctrl+C"
# Wine turns SIGINT into CTRL_C_EVENT. An idle kept-alive connection must not
# hold the shutdown up.
# Only the first signal is acted on; a second one must not end the process
# early with another status.
exec 7<>"/dev/tcp/127.0.0.1/$port"
kill -INT "$plain_pid"
sleep 0.2
kill -INT "$plain_pid" 2>/dev/null
wait_exit "$plain_pid" 60
expect "exit status 0 after Ctrl+C twice with a connection open" "$exit_status" 0
exec 7>&-
kill -INT "$tls_pid"
wait_exit "$tls_pid" 60
expect "TLS server: exit status 0 after Ctrl+C" "$exit_status" 0

# --- browser launch --------------------------------------------------------
section "browser launch"
# Wine hands "cmd /c start" of a URL to xdg-open; this stand-in records it.
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$scratch/browser-urls" > "$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
browser_port="$(free_port)"
run_server browser "$exe" PORT="$browser_port" PATH="$scratch/bin:$PATH"
browser_pid=$server_pid
deadline=$((SECONDS + 90))
until [[ -s "$scratch/browser-urls" ]] || ((SECONDS > deadline)); do sleep 0.5; done
# Wine's browser bridge writes the address in canonical form, with a slash.
expect "browser opened on the site address" "$(sed 's|/$||' "$scratch/browser-urls" 2>/dev/null)" "http://127.0.0.1:$browser_port"
expect "no browser error logged" "$(grep -c 'open browser failed' "$scratch/browser.log")" 0
kill -INT "$browser_pid"
wait_exit "$browser_pid" 60

# --- fatal configuration ---------------------------------------------------
section "fatal start-up errors"
# name | expected message start | VAR=value ...
fatal_cases=(
  "one-tls-file|both TLS_CERT_FILE and TLS_KEY_FILE must be set|TLS_CERT_FILE=$(windows_path "$scratch/cert.pem")"
  "missing-key|invalid TLS_KEY_FILE: |TLS_CERT_FILE=$(windows_path "$scratch/cert.pem")|TLS_KEY_FILE=Z:\\no\\such\\key.pem"
)
# Keep a port busy for the last case.
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen()
print(s.getsockname()[1], flush=True); time.sleep(300)' > "$scratch/busy-port" &
holder_pid=$!
started_pids+=("$holder_pid")
for _ in {1..100}; do [[ -s "$scratch/busy-port" ]] && break; sleep 0.1; done
fatal_cases+=("port-taken|error starting server: |PORT=$(cat "$scratch/busy-port")")
for c in "${fatal_cases[@]}"; do
  IFS='|' read -r -a parts <<< "$c"
  run_server "fatal-${parts[0]}" "$exe" NO_BROWSER=1 "${parts[@]:2}"
  wait_exit "$server_pid" 60
  log="$(tr -d '\r' < "$scratch/fatal-${parts[0]}.log")"
  if [[ "$exit_status" == 1 && "$(wc -l <<< "$log")" == 1 ]] && grep -qE "^${log_prefix}${parts[1]}" <<< "$log"; then
    pass "${parts[0]}: one fatal line, exit status 1"
  else
    fail "${parts[0]}: one fatal line, exit status 1" "status $exit_status, log '$log'"
  fi
done
kill "$holder_pid" 2>/dev/null

summary
