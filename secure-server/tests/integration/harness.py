"""Starts the real server binary and talks to it with real clients."""
import http.client
import json
import os
import re
import signal
import socket
import ssl
import subprocess
import tempfile
import threading
import time
import unittest
import weakref

VELKOR_BIN = os.environ["VELKOR_BIN"]
VELKOR_TEST_BIN = os.environ["VELKOR_TEST_BIN"]
SITE_DIR = os.environ["VELKOR_SITE_DIR"]
ALLOWED_TOP_LEVEL = os.environ["VELKOR_ALLOWED_TOP_LEVEL"]
DEPLOYMENT_FILE = os.environ["VELKOR_DEPLOYMENT_FILE"]

LOG_PREFIX = r"\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} "
# What AddressSanitizer, LeakSanitizer and UBSan print; any of it fails a test.
SANITIZER_REPORT = re.compile(r"runtime error|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|SUMMARY: \w+Sanitizer")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def site_bytes(name):
    with open(os.path.join(SITE_DIR, name), "rb") as f:
        return f.read()


def expected_csp():
    with open(DEPLOYMENT_FILE, encoding="utf-8") as f:
        csp = json.load(f)["csp"]
    connect = ["'self'", "https:", "wss:", *csp.get("extraConnectSources", [])]
    return ("default-src 'self'; script-src 'self' 'unsafe-inline'; "
            f"style-src 'self' 'unsafe-inline' {csp['fontStyleOrigin']}; "
            f"font-src 'self' data: {csp['fontFileOrigin']}; img-src 'self' data: https:; "
            f"connect-src {' '.join(connect)}; frame-src {csp['tagManagerOrigin']}; object-src 'none'; "
            "base-uri 'self'; form-action 'self'; frame-ancestors 'none'")


def make_certificate(folder):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert],
                   check=True, capture_output=True)
    return cert, key


class Server:
    """One server process; stderr lines are collected as they arrive. Every
    server started is remembered until finish_all() has checked how it
    ended."""

    started = []

    def __init__(self, binary=None, env=None, port=None, wait=True):
        self.port = port or free_port()
        full_env = {k: v for k, v in os.environ.items() if not k.startswith(("TLS_", "NO_BROWSER", "PORT"))}
        full_env.update({"PORT": str(self.port), "NO_BROWSER": "1"})
        for k, v in (env or {}).items():
            if v is None:
                full_env.pop(k, None)
            else:
                full_env[k] = v
        self.proc = subprocess.Popen([binary or VELKOR_BIN], env=full_env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.lines = []
        self._eof = False
        self._cond = threading.Condition()
        self._reader = threading.Thread(target=self._collect, daemon=True)
        self._reader.start()
        Server.started.append(self)
        if wait:
            self.wait_for_line("Welcome to the velkor Server")

    def _collect(self):
        for raw in self.proc.stderr:
            with self._cond:
                self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))
                self._cond.notify_all()
        with self._cond:
            self._eof = True
            self._cond.notify_all()

    def wait_for_line(self, text, timeout=10):
        deadline = time.monotonic() + timeout
        with self._cond:
            while not any(text in line for line in self.lines):
                left = deadline - time.monotonic()
                if left <= 0 or self._eof:
                    raise AssertionError(f"no log line with {text!r}; got {self.lines}")
                self._cond.wait(min(left, 0.1))

    def wait_exit(self, timeout=10):
        rc = self.proc.wait(timeout)
        self._reader.join(10)  # every line of the error output is in
        if not self._reader.is_alive():
            self.proc.stderr.close()
        return rc

    def sanitizer_reports(self):
        with self._cond:
            return [line for line in self.lines if SANITIZER_REPORT.search(line)]

    def close(self, timeout=20):
        """Stops with SIGINT, so that a sanitizer build runs its leak check,
        and asserts a clean exit with no sanitizer report."""
        rc = self.stop(signal.SIGINT, timeout)
        if rc != 0 or self.sanitizer_reports():
            raise AssertionError(f"server ended with status {rc}; error output: {self.lines}")

    @classmethod
    def finish_all(cls):
        """Stops every server still running with SIGINT; returns what went
        wrong with any server since the last call (a crash, an unclean exit,
        a sanitizer report), whichever way it ended."""
        problems = []
        for server in cls.started:
            if server.proc.poll() is None:
                try:
                    rc = server.stop(signal.SIGINT, 20)
                except subprocess.TimeoutExpired:
                    server.kill()
                    problems.append(f"port {server.port}: did not exit after SIGINT")
                    continue
                if rc != 0:
                    problems.append(f"port {server.port}: exit status {rc} after SIGINT")
            else:
                server.wait_exit()
                if server.proc.returncode < 0:
                    problems.append(f"port {server.port}: killed by signal {-server.proc.returncode}")
            if reports := server.sanitizer_reports():
                problems.append(f"port {server.port}: {reports} in {server.lines}")
        cls.started = []
        return problems

    def stop(self, sig=signal.SIGTERM, timeout=10):
        if self.proc.poll() is None:
            self.proc.send_signal(sig)
        return self.wait_exit(timeout)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class ServerTestCase(unittest.TestCase):
    """After every class: each server it started has ended cleanly, without
    a sanitizer report in its error output."""

    @classmethod
    def tearDownClass(cls):
        problems = Server.finish_all()
        if problems:
            raise AssertionError("\n".join(problems))


def connect(port, tls=False, alpn=None, timeout=10):
    sock = socket.create_connection(("127.0.0.1", port), timeout=timeout)
    if tls:
        ctx = ssl.create_default_context()
        ctx.check_hostname = False
        ctx.verify_mode = ssl.CERT_NONE
        if alpn:
            ctx.set_alpn_protocols(alpn)
        sock = ctx.wrap_socket(sock)
    return sock


class _SharedReader:
    """One buffered reader per socket, so that consecutive responses on a
    kept-alive connection never lose bytes to a discarded buffer."""

    def __init__(self, sock):
        self.fp = sock.makefile("rb")

    def makefile(self, *args, **kwargs):
        return self

    def __getattr__(self, name):
        return getattr(self.fp, name)

    def close(self):
        pass


_readers = weakref.WeakKeyDictionary()


def read_response(sock, method="GET"):
    """Reads one HTTP/1.x response from the socket; returns (response, body)."""
    reader = _readers.setdefault(sock, _SharedReader(sock))
    resp = http.client.HTTPResponse(reader, method=method)
    resp.begin()
    return resp, resp.read()


def read_to_end(sock, timeout=10):
    """Whatever the peer still sends until it closes (after read_response)."""
    sock.settimeout(timeout)
    return _readers.setdefault(sock, _SharedReader(sock)).read()


def raw_head(port, request):
    """Sends a raw request and returns the response head exactly as sent."""
    with connect(port) as s:
        s.sendall(request)
        data = b""
        while b"\r\n\r\n" not in data:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
        return data.split(b"\r\n\r\n", 1)[0].decode("latin-1")


def seconds_until_closed(sock, limit):
    """Reads until the peer closes; returns the seconds it took (or limit)."""
    start = time.monotonic()
    sock.settimeout(limit)
    try:
        while sock.recv(65536):
            pass
    except (socket.timeout, TimeoutError):
        return limit
    except (ConnectionResetError, ssl.SSLError):
        pass
    return time.monotonic() - start


def curl(*args):
    return subprocess.run(["curl", "-sS", "--max-time", "10", *args], capture_output=True, check=True)


def fake_launcher_dir(marker):
    """A PATH folder whose xdg-open records its arguments in marker."""
    folder = tempfile.mkdtemp(prefix="velkor-launcher-")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write(f"#!/bin/sh\necho \"$@\" > '{marker}'\n")
    os.chmod(script, 0o755)
    return folder


def zombie_children(pid):
    zombies = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[0] == "Z" and int(fields[1]) == pid:
            zombies.append(int(entry))
    return zombies


def log_lines_match(lines, *patterns):
    return len(lines) == len(patterns) and all(re.fullmatch(LOG_PREFIX + p, l) for p, l in zip(patterns, lines))
