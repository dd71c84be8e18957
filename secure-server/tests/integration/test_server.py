"""End-to-end tests: the real binary on loopback, driven by curl, Python's
HTTP client and raw sockets."""
import http.client
import os
import re
import shutil
import signal
import socket
import ssl
import struct
import tempfile
import time
import unittest

from harness import (ALLOWED_TOP_LEVEL, LOG_PREFIX, SITE_DIR, VELKOR_TEST_BIN, Server, ServerTestCase, connect, curl,
                     expected_csp, fake_launcher_dir, free_port, log_lines_match, make_certificate, raw_head,
                     read_response, read_to_end, seconds_until_closed, site_bytes, zombie_children)

SECURITY = {
    "X-Content-Type-Options": "nosniff",
    "X-Frame-Options": "DENY",
    "Referrer-Policy": "strict-origin-when-cross-origin",
    "Permissions-Policy": "camera=(), microphone=(), geolocation=()",
    "X-Dns-Prefetch-Control": "off",
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Resource-Policy": "same-origin",
}
HSTS = "max-age=31536000; includeSubDomains"

# (method, target, status, stored file sent or None, security headers, Location)
ROUTES = [
    ("GET", "/", 200, "index.html", True, None),
    ("GET", "/add", 200, "add/index.html", True, None),
    ("GET", "/add/", 200, "add/index.html", True, None),
    ("GET", "/404", 200, "404/index.html", True, None),
    ("GET", "/info/1/tokens/0xabc", 200, "index.html", True, None),
    ("GET", "/earn/nothing", 200, "index.html", True, None),
    ("GET", "/earn/nothing.js", 404, "404.html", True, None),
    ("GET", "/manifest", 404, "404.html", True, None),
    ("GET", "/topstats", 404, "404.html", True, None),
    ("GET", "/Swap", 404, "404.html", True, None),
    ("GET", "/.well-known/walletconnect.txt", 200, ".well-known/walletconnect.txt", True, None),
    ("GET", "/.git/config", 404, "404.html", True, None),
    ("GET", "/%2e%2e/add", 200, "add/index.html", True, None),
    ("GET", "/a..b", 400, None, True, None),
    ("GET", "/%00", 400, None, True, None),
    ("POST", "/", 405, None, False, None),
    ("get", "/", 405, None, False, None),
    ("GET", "/swap/../add", 307, None, False, "/add"),
    ("GET", "//swap?inputCurrency=ETH", 307, None, False, "/swap?inputCurrency=ETH"),
    ("GET", "//\\evil.example", 307, None, False, "/%5Cevil.example"),  # browsers read "\\" as "/"
    ("OPTIONS", "*", 200, None, False, None),
    ("GET", "*", 400, None, False, None),
]


class PlainHttp(ServerTestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()

    def request(self, method, target, headers=None):
        conn = http.client.HTTPConnection("127.0.0.1", self.server.port, timeout=10)
        conn.request(method, target, headers=headers or {})
        resp = conn.getresponse()
        body = resp.read()
        conn.close()
        return resp, body

    def test_start_up_log(self):
        self.assertTrue(log_lines_match(self.server.lines[:2], re.escape(f"server running at http://127.0.0.1:{self.server.port}"),
                                        "Welcome to the velkor Server"), self.server.lines)

    def test_routes(self):
        for method, target, status, stored, security, location in ROUTES:
            with self.subTest(method=method, target=target):
                resp, body = self.request(method, target)
                self.assertEqual(resp.status, status)
                note = f'<a href="{location}">Temporary Redirect</a>.\n\n'.encode() if method == "GET" else b""
                self.assertEqual(body, site_bytes(stored) if stored else note if location else b"")
                self.assertEqual(resp.getheader("X-Frame-Options") is not None, security)
                self.assertEqual(resp.getheader("Location"), location)
                self.assertIsNone(resp.getheader("Strict-Transport-Security"))
                self.assertEqual(resp.getheader("Content-Length"), str(len(body)))
                self.assertIsNotNone(resp.getheader("Date"))
                for absent in ("ETag", "Last-Modified", "Accept-Ranges"):
                    self.assertIsNone(resp.getheader(absent))
                if status == 405:
                    self.assertEqual(resp.getheader("Allow"), "GET, HEAD")

    def test_security_headers_exact(self):
        for target in ("/", "/nothing.png", "/a..b"):
            with self.subTest(target=target):
                resp, _ = self.request("GET", target)
                for name, value in SECURITY.items():
                    self.assertEqual(resp.getheader(name), value)
                csp = resp.getheader("Content-Security-Policy")
                self.assertEqual(csp, expected_csp())
        self.assertEqual(len(expected_csp()), 350)  # the shipped deployment's origins

    def test_header_names_are_canonical_on_the_wire(self):
        head = raw_head(self.server.port, b"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
        self.assertIn("\r\nX-Dns-Prefetch-Control: off\r\n", head)
        self.assertIn("\r\nConnection: close", head)

    def test_cache_and_content_types_with_curl(self):
        cases = [
            ("/_next/static/chunks/main-f96d30362a55babd.js", "public, max-age=31536000, immutable", "text/javascript; charset=utf-8"),
            ("/_next/data/Yi8PGq1StCvEO84Cebj4p/index.json", "no-store", "application/json"),
            ("/swap", "no-store", "text/html; charset=utf-8"),
            ("/dots10.js", "public, max-age=3600", "text/javascript; charset=utf-8"),
            ("/fonts/orbitron.woff2", "public, max-age=3600", "font/woff2"),
            ("/docs/velkor.md", "public, max-age=3600", "text/plain; charset=utf-8"),
            ("/favicon.ico", "public, max-age=3600", "image/vnd.microsoft.icon"),
            ("/images/missing.png", "no-store", "text/html; charset=utf-8"),
        ]
        for target, cache, ctype in cases:
            with self.subTest(target=target):
                out = curl("-D", "-", "-o", "/dev/null", f"http://127.0.0.1:{self.server.port}{target}").stdout.decode()
                self.assertIn(f"\r\nCache-Control: {cache}\r\n", out)
                self.assertIn(f"\r\nContent-Type: {ctype}\r\n", out)

    def test_head_has_the_get_status_and_headers_without_body(self):
        for target in ("/index.html", "/nothing.js", "/fonts/orbitron.woff2", "//swap"):
            with self.subTest(target=target):
                get, body = self.request("GET", target)
                head, head_body = self.request("HEAD", target)
                self.assertEqual(head.status, get.status)
                self.assertEqual(head_body, b"")
                strip = lambda r: [(k, v) for k, v in r.getheaders() if k != "Date"]
                self.assertEqual(strip(head), strip(get))

    def test_identical_files_share_bytes(self):
        self.assertEqual(self.request("GET", "/favicon.ico")[1], self.request("GET", "/logo.png")[1])

    def test_keep_alive_and_pipelining(self):
        with connect(self.server.port) as s:
            s.sendall(b"GET /add HTTP/1.1\r\nHost: x\r\n\r\nHEAD /swap HTTP/1.1\r\nHost: x\r\n\r\n")
            first, body1 = read_response(s)
            second, body2 = read_response(s, "HEAD")
            self.assertEqual((first.status, body1), (200, site_bytes("add/index.html")))
            self.assertEqual((second.status, body2), (200, b""))
            s.sendall(b"GET /robots.txt HTTP/1.1\r\nHost: x\r\n\r\n")
            self.assertEqual(read_response(s)[1], site_bytes("robots.txt"))

    def test_http10_closes_unless_kept_alive(self):
        head = raw_head(self.server.port, b"GET / HTTP/1.0\r\n\r\n")
        self.assertIn("Connection: close", head)
        head = raw_head(self.server.port, b"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n")
        self.assertIn("Connection: keep-alive", head)

    def test_malformed_heads_get_400_and_close(self):
        for request in (b"GET / HTTP/1.1\r\nHost\r\n\r\n", b"GET /%zz HTTP/1.1\r\nHost: x\r\n\r\n",
                        b"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n"):
            with self.subTest(request=request):
                with connect(self.server.port) as s:
                    s.sendall(request)
                    resp, _ = read_response(s)
                    self.assertEqual(resp.status, 400)
                    self.assertLess(seconds_until_closed(s, 3), 3)
        huge = b"GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + b"a" * 70000 + b"\r\n\r\n"
        with connect(self.server.port) as s:
            s.sendall(huge)
            self.assertEqual(read_response(s)[0].status, 431)

    def test_request_body_is_drained_and_connection_reused(self):
        with connect(self.server.port) as s:
            s.sendall(b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhelloGET / HTTP/1.1\r\nHost: x\r\n\r\n")
            self.assertEqual(read_response(s)[0].status, 405)
            self.assertEqual(read_response(s)[0].status, 200)
        # A body the server will not read (announced too large, or awaiting
        # 100 Continue) gets the answer at once, then the connection closes.
        for extra in (b"Content-Length: 10000000\r\n", b"Content-Length: 10\r\nExpect: 100-continue\r\n"):
            with self.subTest(extra=extra), connect(self.server.port, timeout=2) as s:
                s.sendall(b"POST / HTTP/1.1\r\nHost: x\r\n" + extra + b"\r\n")
                resp, _ = read_response(s)
                self.assertEqual((resp.status, resp.getheader("Connection")), (405, "close"))
                self.assertLess(seconds_until_closed(s, 2), 2)

    def test_framing_and_host_faults_are_answered_and_nothing_after_them_is_read(self):
        smuggled = b"GET /smuggled-path HTTP/1.1\r\nHost: x\r\n\r\n"
        cases = [
            (b"POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 501),
            (b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400),
            (b"POST / HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\nHost: x\r\nHost: x\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\nHost: bad host/\r\n\r\n", 400),
        ]
        for request, status in cases:
            with self.subTest(request=request), connect(self.server.port) as s:
                s.sendall(request + smuggled)
                resp, body = read_response(s)
                self.assertEqual((resp.status, resp.getheader("Connection")), (status, "close"))
                self.assertEqual(body, {400: b"400 Bad Request", 501: b"501 Not Implemented"}[status])
                self.assertEqual(read_to_end(s), b"")  # the smuggled request is never answered

    def test_allow_list_file_lists_the_tree_top_level(self):
        with open(ALLOWED_TOP_LEVEL, encoding="utf-8") as f:
            listed = f.read().split("\n")[:-1]
        self.assertEqual(listed[0], "")
        self.assertEqual(set(listed[1:]), set(os.listdir(SITE_DIR)))
        for name in listed[1:]:  # every listed first segment is reachable; others are not
            self.assertEqual(self.request("GET", f"/{name}/no-such-page")[0].status, 200, name)
        self.assertEqual(self.request("GET", "/topstats/no-such-page")[0].status, 404)


class Tls(ServerTestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="velkor-tls-")
        cls.cert, cls.key = make_certificate(cls.folder)
        cls.server = Server(env={"TLS_CERT_FILE": cls.cert, "TLS_KEY_FILE": " " + cls.key + " "})
        cls.base = f"https://127.0.0.1:{cls.server.port}"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)
        super().tearDownClass()

    def curl_head(self, *args):
        out = curl("-k", "-D", "-", "-o", os.path.join(self.folder, "body"), *args)
        with open(os.path.join(self.folder, "body"), "rb") as f:
            return out.stdout.decode(), f.read()

    def test_log_shows_https_address(self):
        self.assertTrue(re.fullmatch(LOG_PREFIX + re.escape(f"server running at {self.base}"), self.server.lines[0]))

    def test_http2_answers(self):
        cases = [("GET", "/", "HTTP/2 200", "index.html"), ("GET", "/nothing.js", "HTTP/2 404", "404.html"),
                 ("GET", "/_next/static/chunks/pages/_app-9c8d7e6f5a4b3c2d.js", "HTTP/2 200",
                  "_next/static/chunks/pages/_app-9c8d7e6f5a4b3c2d.js"),
                 ("HEAD", "/", "HTTP/2 200", None), ("POST", "/", "HTTP/2 405", None), ("GET", "/a..b", "HTTP/2 400", None)]
        for method, target, status, stored in cases:
            with self.subTest(method=method, target=target):
                method_args = ["-I"] if method == "HEAD" else ["-X", method] if method != "GET" else []
                head, body = self.curl_head("--http2", *method_args, self.base + target)
                self.assertTrue(head.startswith(status + " \r\n") or head.startswith(status + "\r\n"), head)
                if method != "HEAD":  # curl -I writes the head into the body file
                    self.assertEqual(body, site_bytes(stored) if stored else b"")
                if status != "HTTP/2 405":
                    self.assertIn(f"\r\nstrict-transport-security: {HSTS}\r\n", head)
                    self.assertIn("\r\nx-dns-prefetch-control: off\r\n", head)
                    self.assertIn(f"\r\ncontent-security-policy: {expected_csp()}\r\n", head)
                else:
                    self.assertIn("\r\nallow: GET, HEAD\r\n", head)
                    self.assertNotIn("strict-transport-security", head)

    def test_http2_redirect_and_many_streams_on_one_connection(self):
        head, _ = self.curl_head("--http2", "--path-as-is", self.base + "/swap/../add?x=1")
        self.assertIn("HTTP/2 307", head)
        self.assertIn("\r\nlocation: /add?x=1\r\n", head)
        args = []
        for path in ["/", "/add", "/swap", "/nothing.js", "/favicon.ico"] * 4:
            args += ["-o", "/dev/null", self.base + path]
        out = curl("-k", "--http2", "-w", "%{http_version} %{http_code}\n", *args)
        codes = out.stdout.decode().split("\n")[:-1]
        self.assertEqual(codes, ["2 200", "2 200", "2 200", "2 404", "2 200"] * 4)

    def test_http11_over_tls_has_hsts(self):
        head, body = self.curl_head("--http1.1", self.base + "/add")
        self.assertTrue(head.startswith("HTTP/1.1 200 OK\r\n"))
        self.assertIn(f"\r\nStrict-Transport-Security: {HSTS}\r\n", head)
        self.assertEqual(body, site_bytes("add/index.html"))


GOAWAY = 7


def frame(kind, flags=0, stream=0, payload=b""):
    """One HTTP/2 frame (RFC 9113 §4.1)."""
    return struct.pack(">I", len(payload))[1:] + bytes([kind, flags]) + struct.pack(">I", stream) + payload


def read_until_closed(sock, limit):
    """Reads until the server closes; returns (seconds it took, bytes read).
    A time-out at `limit` is an error: the server never closed."""
    start, received = time.monotonic(), b""
    sock.settimeout(limit)
    try:
        while chunk := sock.recv(65536):
            received += chunk
    except (ConnectionResetError, ssl.SSLError):
        pass
    return time.monotonic() - start, received


def frame_types(received):
    """The types of the HTTP/2 frames in a server's decrypted byte stream."""
    kinds, at = [], 0
    while at + 9 <= len(received):
        kinds.append(received[at + 3])
        at += 9 + int.from_bytes(received[at:at + 3], "big")
    return kinds


class TimeOuts(ServerTestCase):
    """The 30-s idle and 5-s header limits are shortened through the
    test-only binary; one check runs the shipped binary's real 5 s. Lower
    bounds are measured from after the client's last step, which the
    server's timer never follows; upper bounds only need to tell the limit
    that applies from the next longer one (or from never), so a loaded
    sanitizer build keeps seconds of margin."""

    def test_slow_header_is_cut_at_five_seconds(self):
        server = Server()
        try:
            with connect(server.port) as s:
                s.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")
                took = seconds_until_closed(s, 25)
            self.assertGreater(took, 4.5)
            self.assertLess(took, 20)  # not the 30-s idle limit, and not never
        finally:
            server.close()

    def test_idle_keep_alive_closes_and_active_use_does_not(self):
        server = Server(VELKOR_TEST_BIN, env={"VELKOR_TEST_IDLE_MS": "3000", "VELKOR_TEST_READ_HEADER_MS": "400"})
        try:
            with connect(server.port) as s:
                for _ in range(3):  # each request within the idle time keeps it open
                    s.sendall(b"GET /robots.txt HTTP/1.1\r\nHost: x\r\n\r\n")
                    self.assertEqual(read_response(s)[0].status, 200)
                    time.sleep(0.6)
                took = seconds_until_closed(s, 20)
            self.assertGreater(took, 1.5)  # the idle limit, not the 0.4-s header one
            self.assertLess(took, 15)
            with connect(server.port) as s:  # a new connection that sends nothing: header limit
                self.assertLess(seconds_until_closed(s, 5), 2.5)
        finally:
            server.close()

    def test_slow_reader_is_never_cut_off(self):
        server = Server(VELKOR_TEST_BIN, env={"VELKOR_TEST_IDLE_MS": "200", "VELKOR_TEST_READ_HEADER_MS": "200"})
        name = "_next/static/chunks/pages/_app-9c8d7e6f5a4b3c2d.js"
        try:
            s = socket.socket()
            s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            s.connect(("127.0.0.1", server.port))
            s.sendall(f"GET /{name} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n".encode())
            data = b""
            start = time.monotonic()
            while True:
                time.sleep(0.02)
                chunk = s.recv(4096)
                if not chunk:
                    break
                data += chunk
            s.close()
            self.assertGreater(time.monotonic() - start, 0.4)  # far longer than both limits
            self.assertTrue(data.endswith(site_bytes(name)))
        finally:
            server.close()

    def tls_server(self, idle_ms):
        """The test-only server over TLS with the given idle limit. The header
        limit also bounds the handshake: 3 s, so a loaded sanitizer build
        still completes one."""
        folder = tempfile.mkdtemp(prefix="velkor-tls-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        cert, key = make_certificate(folder)
        return Server(VELKOR_TEST_BIN, env={"TLS_CERT_FILE": cert, "TLS_KEY_FILE": key,
                                            "VELKOR_TEST_IDLE_MS": idle_ms, "VELKOR_TEST_READ_HEADER_MS": "3000"})

    def test_tls_handshake_and_idle_http2_are_bounded(self):
        server = self.tls_server("800")
        try:
            with socket.create_connection(("127.0.0.1", server.port)) as s:  # never starts the handshake
                self.assertLess(seconds_until_closed(s, 15), 10)
            server.wait_for_line("TLS handshake error from 127.0.0.1:")
            with connect(server.port, tls=True, alpn=["h2"]) as s:
                self.assertEqual(s.selected_alpn_protocol(), "h2")
                s.sendall(b"PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n" + frame(4))
                took, received = read_until_closed(s, 15)
            self.assertGreater(took, 0.5)
            self.assertLess(took, 10)
            self.assertIn(GOAWAY, frame_types(received))  # GOAWAY before the close
        finally:
            server.close()

    def test_http2_head_that_never_ends_is_cut_at_the_header_limit(self):
        server = self.tls_server("60000")  # only the header limit can end this connection in time
        try:
            # Literal fields without indexing (RFC 7541 §6.2.2), no END_HEADERS, and no CONTINUATION.
            block = b"".join(b"\x00" + bytes([len(n)]) + n + bytes([len(v)]) + v
                             for n, v in ((b":method", b"GET"), (b":scheme", b"https"), (b":path", b"/")))
            with connect(server.port, tls=True, alpn=["h2"]) as s:
                s.sendall(b"PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n" + frame(4) + frame(1, 0x1, 1, block))
                took, received = read_until_closed(s, 30)
            self.assertGreater(took, 2.5)
            self.assertLess(took, 20)
            self.assertIn(GOAWAY, frame_types(received))
        finally:
            server.close()


class Shutdown(ServerTestCase):
    """Exit is timed against a long grace period, so that an exit that waits
    for a connection is far outside the bound a loaded machine can meet."""

    LONG_GRACE = {"VELKOR_TEST_SHUTDOWN_GRACE_MS": "30000"}

    def test_idle_keep_alive_connection_does_not_delay_exit(self):
        server = Server(VELKOR_TEST_BIN, env=self.LONG_GRACE)
        with connect(server.port) as s:
            s.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n\r\n")
            read_response(s)
            start = time.monotonic()
            self.assertEqual(server.stop(signal.SIGINT, 40), 0)
            self.assertLess(time.monotonic() - start, 15)
            self.assertLess(seconds_until_closed(s, 2), 2)

    def test_idle_http2_connection_gets_goaway_and_does_not_delay_exit(self):
        folder = tempfile.mkdtemp(prefix="velkor-tls-")
        cert, key = make_certificate(folder)
        server = Server(VELKOR_TEST_BIN, env={"TLS_CERT_FILE": cert, "TLS_KEY_FILE": key, **self.LONG_GRACE})
        try:
            with connect(server.port, tls=True, alpn=["h2"]) as s:
                s.sendall(b"PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n" + frame(4))
                time.sleep(0.2)
                start = time.monotonic()
                self.assertEqual(server.stop(signal.SIGINT, 40), 0)
                self.assertLess(time.monotonic() - start, 15)
                received = b""
                s.settimeout(2)
                try:
                    while chunk := s.recv(65536):
                        received += chunk
                except (ConnectionResetError, ssl.SSLError, TimeoutError):
                    pass
                self.assertIn(GOAWAY, frame_types(received))
        finally:
            server.close()
            shutil.rmtree(folder, ignore_errors=True)

    def test_busy_connection_is_ended_at_the_deadline_and_repeat_signals_are_ignored(self):
        server = Server(VELKOR_TEST_BIN, env={"VELKOR_TEST_READ_HEADER_MS": "20000",
                                              "VELKOR_TEST_SHUTDOWN_GRACE_MS": "1000"})
        with connect(server.port) as s:
            s.sendall(b"GET / HTTP/1.1\r\n")  # a request in progress
            time.sleep(0.2)
            start = time.monotonic()
            server.proc.send_signal(signal.SIGTERM)
            time.sleep(0.1)
            server.proc.send_signal(signal.SIGINT)
            self.assertEqual(server.wait_exit(25), 0)
            took = time.monotonic() - start
        self.assertGreater(took, 0.8)
        self.assertLess(took, 15)  # the 1-s deadline, not the 20-s header limit

    def test_listener_closes_at_once(self):
        server = Server(VELKOR_TEST_BIN, env={"VELKOR_TEST_READ_HEADER_MS": "20000"})
        with connect(server.port) as busy:
            busy.sendall(b"GET / HTTP/1.1\r\n")
            time.sleep(0.2)
            server.proc.send_signal(signal.SIGTERM)
            time.sleep(0.3)
            with self.assertRaises(ConnectionRefusedError):
                socket.create_connection(("127.0.0.1", server.port), timeout=2).close()
            server.wait_exit(10)


class StartUpFailures(ServerTestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="velkor-start-")
        self.marker = os.path.join(self.folder, "browser-started")
        self.path = fake_launcher_dir(self.marker) + ":" + os.environ["PATH"]

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def run_failing(self, env, port=None):
        server = Server(env={"NO_BROWSER": None, "PATH": self.path, **env}, port=port, wait=False)
        rc = server.wait_exit(10)
        return rc, server.lines

    def test_port_in_use_is_one_fatal_line_and_no_browser(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            rc, lines = self.run_failing({}, port=taken.getsockname()[1])
        self.assertEqual(rc, 1)
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], "^" + LOG_PREFIX + "error starting server: ")
        self.assertFalse(os.path.exists(self.marker))

    def test_tls_misconfigurations(self):
        existing = os.path.join(self.folder, "exists.pem")
        open(existing, "w").close()
        cases = [
            ({"TLS_CERT_FILE": existing}, "both TLS_CERT_FILE and TLS_KEY_FILE must be set"),
            ({"TLS_KEY_FILE": existing, "TLS_CERT_FILE": "   "}, "both TLS_CERT_FILE and TLS_KEY_FILE must be set"),
            ({"TLS_CERT_FILE": "/no/cert.pem", "TLS_KEY_FILE": existing},
             "invalid TLS_CERT_FILE: stat /no/cert.pem: no such file or directory"),
            ({"TLS_CERT_FILE": existing, "TLS_KEY_FILE": "/no/key.pem"},
             "invalid TLS_KEY_FILE: stat /no/key.pem: no such file or directory"),
        ]
        for env, message in cases:
            with self.subTest(env=env):
                rc, lines = self.run_failing(env)
                self.assertEqual(rc, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertRegex(lines[0], "^" + LOG_PREFIX + re.escape(message) + "$")

    def test_unloadable_certificate_is_a_server_error_after_start_up(self):
        garbage = os.path.join(self.folder, "garbage.pem")
        with open(garbage, "w") as f:
            f.write("not a certificate\n")
        for cert_file, key_file in ((garbage, garbage), (self.folder, self.folder)):
            with self.subTest(cert=cert_file):
                port = free_port()
                rc, lines = self.run_failing({"TLS_CERT_FILE": cert_file, "TLS_KEY_FILE": key_file, "NO_BROWSER": "x"}, port)
                self.assertEqual(rc, 1)
                self.assertEqual(len(lines), 3, lines)
                self.assertIn(f"server running at https://127.0.0.1:{port}", lines[0])
                self.assertRegex(lines[2], "^" + LOG_PREFIX + "server error: .+")

    def test_white_space_tls_and_padded_port(self):
        port = free_port()
        server = Server(env={"PORT": f"  {port} ", "TLS_CERT_FILE": " \t"})
        try:
            self.assertIn(f"server running at http://127.0.0.1:{port}", server.lines[0])
        finally:
            server.close()


class Browser(ServerTestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="velkor-browser-")
        self.marker = os.path.join(self.folder, "browser-started")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def test_launches_with_the_site_address_and_reaps_it(self):
        path = fake_launcher_dir(self.marker) + ":" + os.environ["PATH"]
        server = Server(env={"NO_BROWSER": None, "PATH": path})
        try:
            for _ in range(50):
                if os.path.exists(self.marker) and open(self.marker).read():
                    break
                time.sleep(0.05)
            with open(self.marker) as f:
                self.assertEqual(f.read().strip(), f"http://127.0.0.1:{server.port}")
            time.sleep(0.3)
            self.assertEqual(zombie_children(server.proc.pid), [])
        finally:
            server.close()

    def test_any_no_browser_text_suppresses_it(self):
        path = fake_launcher_dir(self.marker) + ":" + os.environ["PATH"]
        for value in ("false", "0", " "):
            server = Server(env={"NO_BROWSER": value, "PATH": path})
            time.sleep(0.3)
            server.close()
            self.assertFalse(os.path.exists(self.marker), value)

    def test_launch_failure_is_logged_and_serving_goes_on(self):
        empty = tempfile.mkdtemp(dir=self.folder)
        server = Server(env={"NO_BROWSER": None, "PATH": empty})
        try:
            server.wait_for_line("open browser failed: ")
            self.assertRegex(server.lines[2], "^" + LOG_PREFIX + "open browser failed: .+")
            self.assertEqual(curl(f"http://127.0.0.1:{server.port}/robots.txt").stdout, site_bytes("robots.txt"))
        finally:
            server.close()


if __name__ == "__main__":
    unittest.main()
