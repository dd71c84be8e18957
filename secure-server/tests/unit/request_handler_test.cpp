/*
 * Follows requests from method and target to an answer, and from there to the headers sent. The
 * first tests check routing: status, stored file, redirect location and whether security headers
 * apply. The next calls the path lookup directly on the store behind the site. The last feeds
 * routed answers to the header builder and checks which groups of headers appear for each kind of
 * answer.
 */
#include "request_handler.hpp"

#include <gtest/gtest.h>

#include "fixture_site.hpp"
#include "header_policy.hpp"
#include "response_headers.hpp"

namespace velkor {
namespace {

// One routing expectation. Rows without a redirect leave out location, which then defaults to
// empty and is still compared, so an unexpected redirect target fails the row.
struct Case {
  const char* method;
  const char* target;
  int status;
  const char* stored;  // stored file sent, "" for none
  bool security;       // security headers apply
  const char* location = "";
};

TEST(RouteRequest, StatusStoredFileAndHeaderPoint) {
  // The rows also fix the order of the checks. POST /a/../b gives 307, so path cleaning comes
  // before the method check, yet CONNECT //x gives 405, so CONNECT is settled earlier still.
  // DELETE /.env gives 405 rather than 404, so the method is judged before the hidden-name rule.
  // Redirects look at the undecoded path: /%2e%2e/add is not redirected but is decoded, cleaned
  // and served as add/index.html. A backslash in a redirect is escaped because browsers read it as
  // a slash, and a location starting with two slashes names another host.
  const Case cases[] = {
      {"GET", "/", 200, "index.html", true},
      {"GET", "/index.html", 200, "index.html", true},
      {"HEAD", "/index.html", 200, "index.html", true},
      {"GET", "/add", 200, "add/index.html", true},
      {"GET", "/add/", 200, "add/index.html", true},
      {"GET", "/add/v1", 200, "add/v1/index.html", true},
      {"GET", "/404", 200, "404/index.html", true},
      {"GET", "/404.html", 200, "404.html", true},
      {"GET", "/info/1/tokens/0xabc", 200, "index.html", true},
      {"GET", "/info/1/pairs", 200, "index.html", true},
      {"GET", "/earn/nothing", 200, "index.html", true},
      {"GET", "/_next/static/chunks/nothing", 200, "index.html", true},
      {"GET", "/earn/nothing.js", 404, "404.html", true},
      {"GET", "/images/missing.png", 404, "404.html", true},
      {"GET", "/manifest", 404, "404.html", true},
      {"GET", "/topstats", 404, "404.html", true},
      {"GET", "/Swap", 404, "404.html", true},
      {"GET", "/.well-known/walletconnect.txt", 200, ".well-known/walletconnect.txt", true},
      {"GET", "/.git/config", 404, "404.html", true},
      {"GET", "/.env", 404, "404.html", true},
      {"GET", "/images/.cache", 404, "404.html", true},
      {"GET", "/info/.well-known", 404, "404.html", true},
      {"GET", "/%2e%2e/add", 200, "add/index.html", true},
      {"GET", "/%2e%2e/%2e%2e/.env", 404, "404.html", true},
      {"GET", "/%2e%2e%2f%2e%2e%2fetc/passwd", 404, "404.html", true},
      {"GET", "/a..b", 400, "", true},
      {"GET", "/...", 400, "", true},
      {"GET", "/%00", 400, "", true},
      {"GET", "/index.html%00.js", 400, "", true},
      {"GET", "/?q=1", 200, "index.html", true},
      {"GET", "http://127.0.0.1:3000/swap?x=1", 200, "swap/index.html", true},
      {"POST", "/", 405, "", false},
      {"get", "/", 405, "", false},
      {"DELETE", "/.env", 405, "", false},
      {"GET", "/swap/../add", 307, "", false, "/add"},
      {"GET", "//add?x=1&y=2", 307, "", false, "/add?x=1&y=2"},
      {"GET", "/add/./", 307, "", false, "/add/"},
      {"HEAD", "/a/..", 307, "", false, "/"},
      {"POST", "/a/../b", 307, "", false, "/b"},
      {"GET", "http://h", 307, "", false, "/"},
      {"CONNECT", "127.0.0.1:443", 405, "", false},
      {"CONNECT", "", 405, "", false},  // HTTP/2 CONNECT has no :path
      {"CONNECT", "*", 405, "", false},
      {"CONNECT", "//x", 405, "", false},
      {"GET", "//\\evil.example", 307, "", false, "/%5Cevil.example"},
      {"GET", "/./\\/evil.example", 307, "", false, "/%5C/evil.example"},
      {"HEAD", "//x?next=\\\\evil", 307, "", false, "/x?next=%5C%5Cevil"},
      {"OPTIONS", "*", 200, "", false},
      {"GET", "*", 400, "", false},
      {"GET", "/%zz", 400, "", false},
      {"GET", "relative/path", 400, "", false},
  };
  for (const Case& c : cases) {
    Answer a = routeRequest(fixtureSite(), c.method, c.target);
    std::string where = std::string(c.method) + " " + c.target;
    EXPECT_EQ(a.status, c.status) << where;
    // Answers without a file have a null pointer here, which is mapped to the empty string the
    // table uses for none.
    EXPECT_EQ(a.file ? std::string(a.file->file->name) : std::string(), c.stored) << where;
    EXPECT_EQ(a.securityHeaders, c.security) << where;
    EXPECT_EQ(a.location, c.location) << where;
  }
}

TEST(RouteRequest, RedirectNoteIsEscapedAndOnlyForGetAndHead) {
  // The query holds characters that matter in HTML. Location keeps them as sent, while the note
  // must escape them, since there they stand inside a quoted attribute.
  Answer get = routeRequest(fixtureSite(), "GET", "/a/../b?x=<script>\"");
  EXPECT_EQ(get.location, "/b?x=<script>\"");
  EXPECT_EQ(get.body, "<a href=\"/b?x=&lt;script&gt;&#34;\">Temporary Redirect</a>.\n\n");
  EXPECT_EQ(get.contentType, "text/html; charset=utf-8");
  Answer head = routeRequest(fixtureSite(), "HEAD", "/a/../b?x=<script>\"");
  EXPECT_EQ(head.body, get.body);  // the GET's length; the connection drops the bytes
  EXPECT_EQ(head.contentType, get.contentType);
  // A redirected POST gets the location alone, with neither a note nor a content type.
  Answer post = routeRequest(fixtureSite(), "POST", "/a/../b");
  EXPECT_EQ(post.body, "");
  EXPECT_EQ(post.contentType, "");
  // Bytes that may not stand in a header value are escaped in Location.
  EXPECT_EQ(routeRequest(fixtureSite(), "GET", "//caf\xC3\xA9").location, "/caf%C3%A9");
}

// A missing path without an extension falls back to index.html and counts as found, so /info/x
// yields the page. With an extension it yields 404.html and found is false. A trailing dot counts
// as an extension, which is why /images/x. is treated like /images/x.png.
TEST(ResolveTarget, FallbacksAndExtensionRule) {
  const SiteStore& s = fixtureSite().store();
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"/", "index.html", true},
      {"/swap", "swap/index.html", true},
      {"/info/pairs", "info/pairs/index.html", true},
      {"/info/x", "index.html", true},
      {"/images/x.png", "404.html", false},
      {"/images/x.", "404.html", false},
      {"/robots.txt", "robots.txt", true},
  };
  for (auto [path, name, found] : cases) {
    Resolution r = resolveTarget(s, path);
    EXPECT_EQ(r.name, name) << path;
    EXPECT_EQ(r.found, found) << path;
  }
}

// The heads sent for each answer kind: which header groups appear.
TEST(AnswerHeaders, GroupsPerAnswerKind) {
  const PreparedSite& site = fixtureSite();
  // Runs routing and header building in sequence, as one step from request to header list; the
  // last argument says whether the connection uses TLS.
  auto headersOf = [&](const char* method, const char* target, bool tls) {
    return answerHeaders(routeRequest(site, method, target), site.csp(), tls);
  };
  // Both names are lowercased, so the lookup ignores case. The <absent> marker keeps a missing
  // header distinct from one with an empty value.
  auto value = [](const HeaderList& h, std::string_view name) -> std::string {
    for (const Header& x : h)
      if (lowerCaseHeaderName(x.name) == lowerCaseHeaderName(name)) return x.value;
    return "<absent>";
  };
  HeaderList js = headersOf("GET", "/_next/static/chunks/main-f96d30362a55babd.js", false);
  EXPECT_EQ(value(js, "Cache-Control"), "public, max-age=31536000, immutable");
  EXPECT_EQ(value(js, "Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(value(js, "Strict-Transport-Security"), "<absent>");
  // The same kind of request over TLS gains this header; the plain request above must not carry
  // it.
  EXPECT_EQ(value(headersOf("GET", "/", true), "Strict-Transport-Security"), "max-age=31536000; includeSubDomains");
  HeaderList data = headersOf("GET", "/_next/data/Yi8PGq1StCvEO84Cebj4p/index.json", false);
  EXPECT_EQ(value(data, "Cache-Control"), "no-store");
  EXPECT_EQ(value(data, "Content-Type"), "application/json");
  EXPECT_EQ(value(headersOf("GET", "/fonts/orbitron.woff2", false), "Content-Type"), "font/woff2");
  EXPECT_EQ(value(headersOf("GET", "/docs/velkor.md", false), "Content-Type"), "text/plain; charset=utf-8");
  // This differs from the image/x-icon that sniffContentType gives for an icon signature.
  EXPECT_EQ(value(headersOf("GET", "/favicon.ico", false), "Content-Type"), "image/vnd.microsoft.icon");
  EXPECT_EQ(value(headersOf("GET", "/dots10.js", false), "Cache-Control"), "public, max-age=3600");
  HeaderList missing = headersOf("GET", "/nothing.js", false);
  EXPECT_EQ(value(missing, "Cache-Control"), "no-store");  // the 404 page's own policy
  EXPECT_EQ(value(missing, "Content-Type"), "text/html; charset=utf-8");

  HeaderList notAllowed = headersOf("POST", "/", true);
  EXPECT_EQ(value(notAllowed, "Allow"), "GET, HEAD");
  EXPECT_EQ(value(notAllowed, "X-Frame-Options"), "<absent>");
  EXPECT_EQ(value(notAllowed, "Content-Length"), "0");
  // This 400 comes from a path that was parsed and then refused, so it carries the security
  // headers, but with no file behind it there is no type or cache policy to send.
  HeaderList bad = headersOf("GET", "/a..b", false);
  EXPECT_EQ(value(bad, "X-Frame-Options"), "DENY");
  EXPECT_EQ(value(bad, "Cache-Control"), "<absent>");
  EXPECT_EQ(value(bad, "Content-Type"), "<absent>");
  EXPECT_EQ(value(headersOf("GET", "/swap/../add", false), "X-Frame-Options"), "<absent>");
  for (const char* never : {"ETag", "Last-Modified", "Accept-Ranges"})
    EXPECT_EQ(value(headersOf("GET", "/", false), never), "<absent>");
}

}  // namespace
}  // namespace velkor
