/*
 * Fixes the exact response headers the server sends: the content security policy, the other
 * security headers, cache rules and header-name spelling. The policy tests start from one expected
 * string and derive variants from it, so a change in wording or order shows up at once. Some tests
 * also read the generated deployment settings, so what they check depends on the deployment being
 * built.
 */
#include "header_policy.hpp"

#include <gtest/gtest.h>

#include "deployment_settings.hpp"

namespace velkor {
namespace {

const CspOrigins kShipped{"https://fonts.googleapis.com", "https://fonts.gstatic.com",
                          "https://www.googletagmanager.com"};

// Written out in full rather than built from kShipped, so the comparison does not repeat the logic
// it is testing.
const std::string kShippedPolicy =
    "default-src 'self'; script-src 'self' 'unsafe-inline'; style-src 'self' 'unsafe-inline' "
    "https://fonts.googleapis.com; font-src 'self' data: https://fonts.gstatic.com; img-src 'self' "
    "data: https:; connect-src 'self' https: wss:; frame-src https://www.googletagmanager.com; "
    "object-src 'none'; base-uri 'self'; form-action 'self'; frame-ancestors 'none'";

TEST(ContentSecurityPolicy, ShippedOriginsGiveThe350CharacterPolicy) {
  EXPECT_EQ(kShippedPolicy.size(), 350u);
  EXPECT_EQ(contentSecurityPolicy(kShipped), kShippedPolicy);
}

TEST(ContentSecurityPolicy, ExtraConnectSourcesFollowTheFixedOnes) {
  // Builds the expected policy by inserting text right after the fixed connect-src sources. The
  // argument must bring its own leading space, while extraConnect in the cases has none: the code
  // under test has to add the separator.
  auto withConnect = [](std::string_view sources) {
    std::string csp = kShippedPolicy;
    const std::string fixed = "connect-src 'self' https: wss:";
    csp.replace(csp.find(fixed), fixed.size(), fixed + std::string(sources));
    return csp;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"", kShippedPolicy},  // no extras: the production policy, byte for byte
      {"http://127.0.0.1:8545", withConnect(" http://127.0.0.1:8545")},
      {"http://127.0.0.1:8545 ws://127.0.0.1:8545", withConnect(" http://127.0.0.1:8545 ws://127.0.0.1:8545")},
  };
  for (const auto& [extra, want] : cases) {
    CspOrigins o = kShipped;
    o.extraConnect = extra;
    std::string csp = contentSecurityPolicy(o);
    EXPECT_EQ(csp, want) << extra;
    // Only connect-src changes: the directive after it still starts where it did.
    EXPECT_NE(csp.find(std::string(extra) + "; frame-src https://www.googletagmanager.com; "), std::string::npos)
        << extra;
  }
}

TEST(ContentSecurityPolicy, DeploymentExtrasAreWellFormed) {
  // What CMake generated from the deployment file: empty, or single-space separated.
  std::string_view extra = deploymentCspOrigins().extraConnect;
  EXPECT_EQ(extra, deployment::kExtraConnectSources);
  // A stray space at either end or a doubled one would break the single-space format. A semicolon
  // would end the directive early, and a line break would end the header itself.
  if (!extra.empty()) {
    EXPECT_NE(extra.front(), ' ');
    EXPECT_NE(extra.back(), ' ');
    EXPECT_EQ(extra.find("  "), std::string_view::npos);
    EXPECT_EQ(extra.find_first_of(";,'\"\r\n"), std::string_view::npos);
  }
  // Other deployments may add sources, so only production is held to the exact shipped policy.
  if (deployment::kName == "production") {
    EXPECT_EQ(contentSecurityPolicy(deploymentCspOrigins()), kShippedPolicy);
  }
}

TEST(ContentSecurityPolicy, OriginsComeFromTheDeploymentSettings) {
  CspOrigins o = deploymentCspOrigins();
  EXPECT_EQ(o.fontStyle, deployment::kFontStyleOrigin);
  // The three origins are given by position: style sheets, fonts, then frames. Distinct hosts
  // reveal any two that get swapped.
  std::string csp = contentSecurityPolicy({"https://a.example", "https://b.example", "https://c.example"});
  EXPECT_NE(csp.find("style-src 'self' 'unsafe-inline' https://a.example; "), std::string::npos);
  EXPECT_NE(csp.find("font-src 'self' data: https://b.example; "), std::string::npos);
  EXPECT_NE(csp.find("frame-src https://c.example; "), std::string::npos);
}

// Strict-Transport-Security comes last, at index 8, so the first eight positions are the same with
// and without TLS.
TEST(SetSecurityHeaders, EightHeadersInOrderAndHstsOnlyOverTls) {
  for (bool tls : {false, true}) {
    HeaderList h;
    setSecurityHeaders(h, "CSP", tls);
    ASSERT_EQ(h.size(), tls ? 9u : 8u);
    const char* names[] = {"X-Content-Type-Options",
                           "X-Frame-Options",
                           "Referrer-Policy",
                           "Permissions-Policy",
                           "X-DNS-Prefetch-Control",
                           "Content-Security-Policy",
                           "Cross-Origin-Opener-Policy",
                           "Cross-Origin-Resource-Policy"};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(h[i].name, names[i]);
    EXPECT_EQ(h[5].value, "CSP");
    if (tls) {
      EXPECT_EQ(h[8].value, "max-age=31536000; includeSubDomains");
    }
  }
}

// The second call uses another spelling of the same name, and must overwrite the first entry
// rather than add a duplicate.
TEST(SetHeader, ReplacesCaseInsensitively) {
  HeaderList h;
  setHeader(h, "Cache-Control", "a");
  setHeader(h, "cache-control", "b");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].value, "b");
}

TEST(CacheControlFor, FirstMatchingRuleByStoredName) {
  // The order of the rules matters: "_next/static/x.html" is immutable although it ends in .html,
  // so the static prefix wins over the page rule. "_next/datax/a.json" shows that the data prefix
  // includes its closing slash.
  const std::pair<const char*, const char*> cases[] = {
      {"_next/static/chunks/main-f96d30362a55babd.js", "public, max-age=31536000, immutable"},
      {"_next/static/x.html", "public, max-age=31536000, immutable"},
      {"_next/data/Yi8PGq1StCvEO84Cebj4p/index.json", "no-store"},
      {"index.html", "no-store"},
      {"404.html", "no-store"},
      {"swap/index.html", "no-store"},
      {"dots10.js", "public, max-age=3600"},
      {"page.HTML", "public, max-age=3600"},  // exact, case-sensitive
      {"_next/Static/a.js", "public, max-age=3600"},
      {"_next/datax/a.json", "public, max-age=3600"},
  };
  for (auto [name, want] : cases) EXPECT_EQ(cacheControlFor(name), want) << name;
}

TEST(HeaderNames, CanonicalAndLowerCaseForms) {
  // Canonical form capitalises only the first letter of each dash-separated part, so the capitals
  // of "DNS" are lost.
  EXPECT_EQ(canonicalHeaderName("X-DNS-Prefetch-Control"), "X-Dns-Prefetch-Control");
  EXPECT_EQ(canonicalHeaderName("content-security-policy"), "Content-Security-Policy");
  EXPECT_EQ(lowerCaseHeaderName("X-Frame-Options"), "x-frame-options");
}

}  // namespace
}  // namespace velkor
