/*
 * Pins how raw environment text becomes settings: port parsing, trimming, the TLS file pair,
 * printed addresses and browser suppression. The tests are mostly tables of input and expected
 * result, and failures print the input or case name. File checks go through an injected probe, so
 * the TLS table needs no real certificate files.
 */
#include "config.hpp"

#include <gtest/gtest.h>

#include <map>

namespace velkor {
namespace {

// The last entry wraps the digits in a no-break space and an ideographic space, both in UTF-8. Its
// literal is split because a hex escape would otherwise swallow the digits that follow.
TEST(ParsePort, AcceptsTrimmedSignedDecimalsInRange) {
  const std::pair<const char*, int> cases[] = {
      {"8080", 8080},
      {" 8080 ", 8080},
      {"\t8080\n", 8080},
      {"+8080", 8080},
      {"1", 1},
      {"65535", 65535},
      {"08080", 8080},
      {"\xC2\xA0"
       "8080\xE3\x80\x80",
       8080},
  };
  for (auto [text, want] : cases) EXPECT_EQ(parsePort(text), want) << '"' << text << '"';
}

// Out-of-range, overflowing and partly numeric text all give the default rather than an error, as
// do full-width digits.
TEST(ParsePort, FallsBackTo3000Silently) {
  const char* cases[] = {
      "", "   ", "0", "65536", "-1", "-0", "80a", "+", "8 080", "0x50", "1e3", "99999999999999999999999", "８０８０"};
  for (const char* text : cases) EXPECT_EQ(parsePort(text), kDefaultPort) << '"' << text << '"';
}

TEST(TrimSpace, RemovesUnicodeSpaceOnlyAtTheEnds) {
  EXPECT_EQ(trimSpace(" \v\f a b \r\n"), "a b");
  EXPECT_EQ(trimSpace("\xE2\x80\x80x\xE2\x80\xA8"), "x");
  EXPECT_EQ(trimSpace("\xC3\xA0"), "\xC3\xA0");  // 'à' ends in 0xA0 but is not a space
}

struct TlsCase {
  const char* name;
  const char* cert;
  const char* key;
  bool enabled;
  const char* fatal;
};

TEST(TlsFilesFromEnv, CombinationsOfTheTwoVariables) {
  std::map<std::string, std::string> missing = {{"/no/cert", "stat /no/cert: no such file"},
                                                {"/no/key", "stat /no/key: no such file"}};
  // An empty answer from the probe means the path exists; other text is the reason it does not. In
  // the "missing cert" case both paths are absent, which shows that the certificate is reported
  // first.
  PathProbe probe = [&](const std::string& p) { return missing.count(p) ? missing[p] : std::string(); };
  const TlsCase cases[] = {
      {"neither", "", "", false, ""},
      {"white space only counts as unset", "  \t", "", false, ""},
      {"only cert", "/c.pem", "", false, "both TLS_CERT_FILE and TLS_KEY_FILE must be set"},
      {"only key", "", "/k.pem", false, "both TLS_CERT_FILE and TLS_KEY_FILE must be set"},
      {"missing cert", "/no/cert", "/no/key", false, "invalid TLS_CERT_FILE: stat /no/cert: no such file"},
      {"missing key", "/c.pem", "/no/key", false, "invalid TLS_KEY_FILE: stat /no/key: no such file"},
      {"both exist, trimmed", " /c.pem ", "/k.pem\n", true, ""},
  };
  for (const auto& c : cases) {
    TlsFilesResult r = tlsFilesFromEnv(c.cert, c.key, probe);
    EXPECT_EQ(r.files.enabled, c.enabled) << c.name;
    EXPECT_EQ(r.fatalMessage, c.fatal) << c.name;
    if (c.enabled) {
      EXPECT_EQ(r.files.certFile, "/c.pem");
      EXPECT_EQ(r.files.keyFile, "/k.pem");
    }
  }
}

TEST(StatPath, DirectoriesPassMissingPathsExplain) {
  EXPECT_EQ(statPath("/"), "");
  std::string err = statPath("/definitely/not/here");
  // Only the prefix is compared, since the reason after it is the system's own wording.
  EXPECT_EQ(err.rfind("stat /definitely/not/here: ", 0), 0u) << err;
}

TEST(Addresses, SchemeFollowsTls) {
  EXPECT_EQ(listeningAddress(3000), "127.0.0.1:3000");
  EXPECT_EQ(siteAddress(false, listeningAddress(3000)), "http://127.0.0.1:3000");
  EXPECT_EQ(siteAddress(true, listeningAddress(8443)), "https://127.0.0.1:8443");
}

TEST(BrowserSuppressed, AnyNonEmptyText) {
  // The text is not read as a boolean, so "0", "false" and even a single space suppress the
  // browser.
  EXPECT_FALSE(browserSuppressed(""));
  for (const char* v : {"1", "0", "false", " "}) EXPECT_TRUE(browserSuppressed(v)) << v;
}

}  // namespace
}  // namespace velkor
