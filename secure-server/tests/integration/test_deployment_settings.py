"""The deployment settings reach the server's policy only through the
configure step: extra connect-src sources are checked there (they go verbatim
into a response header) and anything malformed stops the build."""
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest

CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
SOURCE_DIR = os.environ["VELKOR_SOURCE_DIR"]
PRODUCTION = os.path.join(SOURCE_DIR, "..", "config", "deployments", "production.json")

ABSENT = object()


class ConfigureStep(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="velkor-deployment-")
        cls.build = os.path.join(cls.work, "build")
        with open(PRODUCTION, encoding="utf-8") as f:
            cls.production = json.load(f)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def configure(self, *defines):
        # Tests off: no GoogleTest needed; one build folder, so later runs reconfigure it.
        return subprocess.run([CMAKE, "-S", SOURCE_DIR, "-B", self.build, "-DVELKOR_BUILD_TESTS=OFF", *defines],
                              capture_output=True, text=True)

    def configure_with_extras(self, extras):
        settings = json.loads(json.dumps(self.production))
        if extras is ABSENT:
            settings["csp"].pop("extraConnectSources", None)
        else:
            settings["csp"]["extraConnectSources"] = extras
        path = os.path.join(self.work, "deployment.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(settings, f)
        return self.configure(f"-DVELKOR_DEPLOYMENT_FILE={path}")

    def generated(self, name):
        with open(os.path.join(self.build, "generated", "deployment_settings.hpp"), encoding="utf-8") as f:
            text = f.read()
        match = re.search(rf'{name} = "([^"]*)";', text)
        self.assertIsNotNone(match, text)
        return match.group(1)

    def test_accepted_sources_are_joined_in_order(self):
        cases = [
            (ABSENT, ""),
            ([], ""),
            (["http://127.0.0.1:8545", "ws://127.0.0.1:8545"], "http://127.0.0.1:8545 ws://127.0.0.1:8545"),
            (["http://localhost:1", "ws://localhost:65535", "https://rpc.example.org", "wss://node-1.example:8443"],
             "http://localhost:1 ws://localhost:65535 https://rpc.example.org wss://node-1.example:8443"),
        ]
        for extras, want in cases:
            with self.subTest(extras=extras if extras is not ABSENT else "absent"):
                result = self.configure_with_extras(extras)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(self.generated("kExtraConnectSources"), want)
                self.assertEqual(self.generated("kFontStyleOrigin"), "https://fonts.googleapis.com")

    def test_malformed_sources_stop_the_configure_step(self):
        cases = [
            ("http://example.com:8545", "must be http:// or ws://"),   # plain HTTP off the loopback
            ("ws://127.0.0.2:8545", "must be http:// or ws://"),
            ("http://127.0.0.1", "must be http:// or ws://"),        # loopback without a port
            ("http://127.0.0.1:8545/", "must be http:// or ws://"),
            ("https://rpc.example/path", "must be http:// or ws://"),
            ("https://*.example", "must be http:// or ws://"),
            ("https://-rpc.example", "must be http:// or ws://"),
            ("HTTP://127.0.0.1:8545", "must be http:// or ws://"),
            ("*", "must be http:// or ws://"),
            ("'unsafe-eval'", "must be http:// or ws://"),
            ("", "must be http:// or ws://"),
            ("https://a.example; script-src *", "must be http:// or ws://"),
            ("https://a.example https://b.example", "must be http:// or ws://"),
            ("http://127.0.0.1:8545\r\nX-Injected: 1", "must be http:// or ws://"),
            ("http://127.0.0.1:0", "port outside 1-65535"),
            ("http://127.0.0.1:65536", "port outside 1-65535"),
            ("ws://localhost:08545", "port outside 1-65535"),
            ("wss://rpc.example:99999999999999999999", "port outside 1-65535"),
        ]
        for source, message in cases:
            with self.subTest(source=source):
                result = self.configure_with_extras(["http://127.0.0.1:8545", source])
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("csp.extraConnectSources[1]", result.stderr)
                self.assertIn(message, " ".join(result.stderr.split()))

    def test_a_list_of_text_origins_is_required(self):
        for extras, message in [("http://127.0.0.1:8545", "got a STRING"), (None, "got a NULL"),
                                ({"a": "http://127.0.0.1:8545"}, "got a OBJECT"), ([8545], "got a NUMBER")]:
            with self.subTest(extras=extras):
                result = self.configure_with_extras(extras)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("csp.extraConnectSources", result.stderr)
                self.assertIn(message, result.stderr)

    def test_settings_file_follows_the_deployment_name(self):
        # A folder first configured for one deployment must read the other
        # deployment's file when reconfigured, not the cached first one.
        result = self.configure("-DVELKOR_DEPLOYMENT_FILE=", "-DVELKOR_DEPLOYMENT=production")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.generated("kName"), "production")
        result = self.configure("-DVELKOR_DEPLOYMENT=velkor-no-such-deployment")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("velkor-no-such-deployment.json", result.stderr)
        result = self.configure("-DVELKOR_DEPLOYMENT=production")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.generated("kExtraConnectSources"), "")


if __name__ == "__main__":
    unittest.main()
