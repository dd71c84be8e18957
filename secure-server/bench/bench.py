#!/usr/bin/env python3
"""Serves one tree from our server, nginx and (when installed) h2o, and prints
requests/s and p50/p99 latency side by side, alternating the servers within
one run, plus resident memory and start-up time. Loopback only."""
import argparse
import http.client
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

SECURITY = [
    ("X-Content-Type-Options", "nosniff"), ("X-Frame-Options", "DENY"),
    ("Referrer-Policy", "strict-origin-when-cross-origin"),
    ("Permissions-Policy", "camera=(), microphone=(), geolocation=()"), ("X-DNS-Prefetch-Control", "off"),
    ("Content-Security-Policy", None), ("Cross-Origin-Opener-Policy", "same-origin"),
    ("Cross-Origin-Resource-Policy", "same-origin"),
]
HSTS = "max-age=31536000; includeSubDomains"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_listening(port, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.2).close()
            return True
        except OSError:
            time.sleep(0.0005)
    return False


def tree_rss_kib(pid):
    total, pids = 0, [pid]
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    if int(f.read().rsplit(")", 1)[1].split()[1]) == pid:
                        pids.append(int(entry))
            except (OSError, ValueError, IndexError):
                pass
    for p in pids:
        try:
            with open(f"/proc/{p}/status") as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


class Ours:
    name = "velkor"

    def __init__(self, binary, cert, key):
        self.binary, self.cert, self.key = binary, cert, key

    def start(self, port, tls_port):
        # One process per protocol: the program serves either HTTP or HTTPS.
        env = dict(os.environ, NO_BROWSER="1")
        t0 = time.monotonic()
        self.plain = subprocess.Popen([self.binary], env=dict(env, PORT=str(port)), stderr=subprocess.DEVNULL)
        wait_listening(port)
        self.startup_ms = (time.monotonic() - t0) * 1000
        self.tls = subprocess.Popen([self.binary], env=dict(env, PORT=str(tls_port), TLS_CERT_FILE=self.cert,
                                                             TLS_KEY_FILE=self.key), stderr=subprocess.DEVNULL)
        wait_listening(tls_port)
        time.sleep(0.3)
        self.idle_rss = tree_rss_kib(self.plain.pid)
        self.idle_tls_rss = tree_rss_kib(self.tls.pid)

    def rss(self):
        return tree_rss_kib(self.plain.pid) + tree_rss_kib(self.tls.pid)

    def stop(self):
        for p in (self.plain, self.tls):
            p.send_signal(signal.SIGTERM)
            p.wait(10)


def nginx_conf(site, port, tls_port, cert, key, csp, tmp):
    sec = "".join(f'    add_header {n} "{v or csp}" always;\n' for n, v in SECURITY)
    with open(os.path.join(tmp, "sec.conf"), "w") as f:
        f.write(sec)
    loc = lambda cache: (f"      include {tmp}/sec.conf;\n      add_header Strict-Transport-Security $hsts always;\n"
                         f'      add_header Cache-Control "{cache}" always;\n')
    return f"""
worker_processes 2;
daemon off;
pid {tmp}/nginx.pid;
error_log {tmp}/nginx-error.log crit;
events {{ worker_connections 4096; }}
http {{
  access_log off;
  server_tokens off;
  sendfile on; tcp_nopush on; tcp_nodelay on;
  etag off; if_modified_since off;
  keepalive_timeout 30s; keepalive_requests 1000000; client_header_timeout 5s;
  types {{ text/html html; text/javascript js; text/css css; application/json json; image/svg+xml svg;
          image/png png; image/gif gif; image/vnd.microsoft.icon ico; text/plain txt; font/woff2 woff2; text/plain md; }}
  default_type "";
  charset utf-8; charset_types text/css text/javascript text/plain;
  map $https $hsts {{ on "{HSTS}"; default ""; }}
  server {{
    listen 127.0.0.1:{port};
    listen 127.0.0.1:{tls_port} ssl http2;
    ssl_certificate {cert}; ssl_certificate_key {key};
    root {site};
    index index.html;
    error_page 404 /404.html;
    location ~ \\.html$ {{
{loc("no-store")}      try_files $uri =404;
    }}
    location ^~ /_next/static/ {{
{loc("public, max-age=31536000, immutable")}      try_files $uri $uri/index.html @fallback;
    }}
    location ^~ /_next/data/ {{
{loc("no-store")}      try_files $uri @fallback;
    }}
    location / {{
{loc("public, max-age=3600")}      try_files $uri $uri/index.html @fallback;
    }}
    location @fallback {{
      if ($uri ~ "\\.[^/]*$") {{ return 404; }}
      rewrite ^ /index.html last;
    }}
  }}
}}
"""


class ReferenceServer:
    """A peer server started from a generated config file in a temporary folder."""
    name = ""
    stop_signal = signal.SIGTERM

    def __init__(self, site, cert, key, csp):
        self.site, self.cert, self.key, self.csp = site, cert, key, csp

    def write_config(self, port, tls_port):
        raise NotImplementedError

    def command(self, conf):
        raise NotImplementedError

    def start(self, port, tls_port):
        self.tmp = tempfile.mkdtemp(prefix=f"bench-{self.name}-")
        conf = os.path.join(self.tmp, f"{self.name}.conf")
        with open(conf, "w") as f:
            f.write(self.write_config(port, tls_port))
        t0 = time.monotonic()
        self.proc = subprocess.Popen(self.command(conf), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_listening(port)
        self.startup_ms = (time.monotonic() - t0) * 1000
        wait_listening(tls_port)
        time.sleep(0.3)
        self.idle_rss = tree_rss_kib(self.proc.pid)

    def rss(self):
        return tree_rss_kib(self.proc.pid)

    def stop(self):
        self.proc.send_signal(self.stop_signal)
        self.proc.wait(10)
        shutil.rmtree(self.tmp, ignore_errors=True)


class Nginx(ReferenceServer):
    name = "nginx"
    stop_signal = signal.SIGQUIT

    def write_config(self, port, tls_port):
        return nginx_conf(self.site, port, tls_port, self.cert, self.key, self.csp, self.tmp)

    def command(self, conf):
        return ["nginx", "-c", conf, "-p", self.tmp]


def h2o_conf(site, port, tls_port, cert, key, csp, tmp):
    """The same answers as ours on the measured rows: stored files with their
    cache policy, the 404 page, and the root shell for extension-less paths
    that name no file (an mruby handler under "/", so only the rows that fall
    through to it pay for it; the assets and top-level files are plain file
    handlers)."""
    with open(os.path.join(tmp, "fallback.rb"), "w") as f:
        f.write(f"""root = {site!r}
shell = File.open(root + "/index.html", "rb") {{ |io| io.read }}
lambda do |env|
  path = env["PATH_INFO"]
  last = path.split("/")[-1] || ""
  if last.include?(".") || File.file?(root + path) || File.file?(root + path.chomp("/") + "/index.html")
    [399, {{}}, []]
  else
    [200, {{"content-type" => "text/html; charset=utf-8", "cache-control" => "no-store",
            "content-length" => shell.bytesize.to_s}}, [shell]]
  end
end
""")

    def host(listen_port, tls):
        sec = [(n, v or csp) for n, v in SECURITY] + ([("Strict-Transport-Security", HSTS)] if tls else [])
        # The fallback handler sets its own Cache-Control ("no-store", as for the shell).
        headers = lambda cache, indent: "".join(f'{indent}header.set: "{n}: {v}"\n' for n, v in sec) + (
            f'{indent}header.setifempty: "Cache-Control: {cache}"\n')
        listen = f"""    listen:
      host: 127.0.0.1
      port: {listen_port}
"""
        if tls:
            listen += f"""      ssl:
        certificate-file: {cert}
        key-file: {key}
        ocsp-update-interval: 0
"""
        paths = ""
        for name in sorted(os.listdir(site)):
            full = os.path.join(site, name)
            if os.path.isfile(full):
                cache = "no-store" if name.endswith(".html") else "public, max-age=3600"
                paths += f"      /{name}:\n        file.file: {full}\n" + headers(cache, "        ")
        paths += f"      /_next/static:\n        file.dir: {site}/_next/static\n" + headers(
            "public, max-age=31536000, immutable", "        ")
        paths += f"""      /:
        mruby.handler-file: {tmp}/fallback.rb
        file.dir: {site}
{headers("public, max-age=3600", "        ")}"""
        return f"""  "127.0.0.1:{listen_port}":
{listen}    error-doc:
      status: 404
      url: /404.html
    paths:
{paths}"""

    return f"""num-threads: 2
user: nobody
file.etag: OFF
hosts:
{host(port, False)}{host(tls_port, True)}"""


class H2o(ReferenceServer):
    name = "h2o"

    def write_config(self, port, tls_port):
        os.chmod(self.tmp, 0o755)  # h2o drops to "nobody" when started as root
        return h2o_conf(self.site, port, tls_port, self.cert, self.key, self.csp, self.tmp)

    def command(self, conf):
        return ["h2o", "-c", conf]


def run_wrk(url, seconds):
    out = subprocess.run(["wrk", "-t2", "-c64", f"-d{seconds}s", "--latency", url],
                         capture_output=True, text=True).stdout
    rps = p50 = p99 = float("nan")
    for line in out.splitlines():
        parts = line.split()
        if line.startswith("Requests/sec:"):
            rps = float(parts[1])
        elif len(parts) == 2 and parts[0] in ("50%", "99%"):
            value = parts[1]
            scale = {"us": 0.001, "ms": 1.0, "s": 1000.0}
            unit = next(u for u in ("us", "ms", "s") if value.endswith(u))
            ms = float(value[: -len(unit)]) * scale[unit]
            if parts[0] == "50%":
                p50 = ms
            else:
                p99 = ms
    return rps, p50, p99


def run_h2load(url, seconds):
    with tempfile.NamedTemporaryFile(prefix="h2load-", suffix=".log") as log:
        out = subprocess.run(["h2load", "-c64", "-m10", "-D", str(seconds), "--warm-up-time=1",
                              f"--log-file={log.name}", url], capture_output=True, text=True).stdout
        rps = float("nan")
        for line in out.splitlines():
            if line.startswith("finished in"):
                rps = float(line.split(",")[1].split()[0])
        durations = []
        with open(log.name) as f:
            for line in f:
                fields = line.split()
                if len(fields) == 3:
                    durations.append(int(fields[2]) / 1000.0)
    if not durations:
        return rps, float("nan"), float("nan")
    durations.sort()
    pick = lambda q: durations[min(len(durations) - 1, int(q * len(durations)))]
    return rps, pick(0.50), pick(0.99)


def serve_every_file(site, port, tls_port, tmp):
    """Fetches every stored file once over HTTP/1.1 and once over HTTP/2, so
    the memory figure after load covers the whole tree."""
    paths = sorted("/" + os.path.relpath(os.path.join(root, name), site)
                   for root, _, files in os.walk(site) for name in files)
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    for path in paths:
        conn.request("GET", urllib.parse.quote(path))
        conn.getresponse().read()
    conn.close()
    uris = os.path.join(tmp, "every-file.txt")
    with open(uris, "w") as f:
        f.write("".join(f"https://127.0.0.1:{tls_port}{urllib.parse.quote(p)}\n" for p in paths))
    subprocess.run(["h2load", "-c1", "-m10", "-n", str(len(paths)), "-i", uris], capture_output=True, check=True)
    return len(paths)


def pick_script(site):
    best = None
    for root, _, files in os.walk(os.path.join(site, "_next", "static")):
        for name in files:
            if name.endswith(".js"):
                path = os.path.join(root, name)
                size = os.path.getsize(path)
                if best is None or abs(size - 100 * 1024) < abs(best[1] - 100 * 1024):
                    best = (path, size)
    return "/" + os.path.relpath(best[0], site), best[1]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", required=True)
    ap.add_argument("--site", required=True)
    ap.add_argument("--csp", required=True)
    ap.add_argument("--seconds", type=int, default=5)
    ap.add_argument("--rounds", type=int, default=2)
    args = ap.parse_args()

    tmp = tempfile.mkdtemp(prefix="bench-")
    os.chmod(tmp, 0o755)  # h2o's workers (user nobody) read the certificate
    cert, key = os.path.join(tmp, "cert.pem"), os.path.join(tmp, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert], check=True, capture_output=True)
    os.chmod(key, 0o644)  # a throw-away key for loopback only

    script, script_size = pick_script(args.site)
    shell_size = os.path.getsize(os.path.join(args.site, "index.html"))
    rows = [
        ("h1", f"shell /index.html ({shell_size // 1024} KB)", "/index.html"),
        ("h1", f"script ({script_size // 1024} KB)", script),
        ("h1", "fallback /info/pulse/pairs", "/info/pulse/pairs"),
        ("h1", "404 /images/missing.png", "/images/missing.png"),
        ("h2", f"shell /index.html ({shell_size // 1024} KB)", "/index.html"),
        ("h2", f"script ({script_size // 1024} KB)", script),
        ("h2", "fallback /info/pulse/pairs", "/info/pulse/pairs"),
        ("h2", "404 /images/missing.png", "/images/missing.png"),
    ]
    servers = [Ours(args.binary, cert, key), Nginx(args.site, cert, key, args.csp)]
    if shutil.which("h2o"):
        servers.append(H2o(args.site, cert, key, args.csp))

    results = {}  # (row, server) -> list of (rps, p50, p99)
    memory, startup = {}, {}
    for srv in servers:
        port, tls_port = free_port(), free_port()
        srv.start(port, tls_port)
        srv.ports = (port, tls_port)
        startup[srv.name] = srv.startup_ms
        memory[srv.name] = [srv.idle_rss, None]
    try:
        for rnd in range(args.rounds):
            for proto, label, path in rows:
                for srv in servers:
                    port, tls_port = srv.ports
                    if proto == "h1":
                        r = run_wrk(f"http://127.0.0.1:{port}{path}", args.seconds)
                    else:
                        r = run_h2load(f"https://127.0.0.1:{tls_port}{path}", args.seconds)
                    results.setdefault((proto, label, srv.name), []).append(r)
                    print(f"round {rnd + 1} {proto} {label:32} {srv.name:7} {r[0]:10.0f} req/s "
                          f"p50 {r[1]:7.2f} ms p99 {r[2]:7.2f} ms", file=sys.stderr, flush=True)
        for srv in servers:
            served = serve_every_file(args.site, *srv.ports, tmp)
            memory[srv.name][1] = srv.rss()
    finally:
        for srv in servers:
            srv.stop()
        shutil.rmtree(tmp, ignore_errors=True)

    names = [s.name for s in servers]
    print(f"\nload average {' '.join(f'{x:.2f}' for x in os.getloadavg())} at the end")
    print(f"\nmean of {args.rounds} alternating rounds, {args.seconds} s each; wrk -t2 -c64 (HTTP/1.1 keep-alive), "
          f"h2load -c64 -m10 (HTTP/2 over TLS)\n")
    peers = [n for n in names if n != "velkor"]
    head = (f"| {'row':38} | " + " | ".join(f"{n + ' req/s':>13} | {n + ' p50/p99 ms':>20}" for n in names)
            + " | " + " | ".join(f"{'velkor/' + n:>12}" for n in peers) + " |")
    print(head)
    print("|" + "-" * (len(head) - 2) + "|")
    for proto, label, _ in rows:
        cells, rps = [], {}
        for n in names:
            runs = results.get((proto, label, n))
            if not runs:
                cells.append(f"{'—':>13} | {'—':>20}")
                continue
            mean = [statistics.mean(r[i] for r in runs) for i in range(3)]
            rps[n] = mean[0]
            cells.append(f"{mean[0]:13.0f} | {mean[1]:9.2f} / {mean[2]:8.2f}")
        ratios = [f"{rps['velkor'] / rps[n]:11.2f}x" if rps.get(n) and rps.get("velkor") else f"{'—':>12}"
                  for n in peers]
        print(f"| {proto + ' ' + label:38} | " + " | ".join(cells) + " | " + " | ".join(ratios) + " |")
    print()
    for n in names:
        idle, loaded = memory[n]
        note = (f" (two processes, HTTP and HTTPS, summed after load; idle is the HTTP one, the HTTPS one "
                f"{servers[0].idle_tls_rss / 1024:.1f} MiB)" if n == "velkor" else " (master + workers)")
        print(f"{n:7} RSS idle {idle / 1024:6.1f} MiB, after the rows and every file ({served}) over h1 and h2 "
              f"{loaded / 1024:6.1f} MiB{note}; start to first accepted connection {startup[n]:6.1f} ms")


if __name__ == "__main__":
    main()
