/*
 * Looks up files in the fixture site and checks what was prepared for each one: its type, its
 * cache policy and its ready-made response heads. Heads vary by status and by whether the
 * connection uses TLS, the flag that indexes both the HTTP/1 text and the field list.
 */
#include "prepared_site.hpp"

#include <gtest/gtest.h>

#include "fixture_site.hpp"

namespace velkor {
namespace {

TEST(PreparedSite, HeadsArePrecomputedPerFileAndStatus) {
  const PreparedSite& site = fixtureSite();
  const PreparedFile* page = site.file("404.html");
  ASSERT_TRUE(page);
  // Searching backwards from position 0 can match only there, so a result of 0 means the head
  // starts with this status line.
  EXPECT_EQ(site.headFor(*page, 404).http1[false].rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u);
  EXPECT_EQ(site.headFor(*page, 200).http1[false].rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
  const std::string& tlsHead = site.file("index.html")->ok.http1[true];
  EXPECT_NE(tlsHead.find("\r\nX-Dns-Prefetch-Control: off\r\n"), std::string::npos);
  EXPECT_NE(tlsHead.find("\r\nStrict-Transport-Security: "), std::string::npos);
  EXPECT_EQ(site.file("index.html")->ok.http1[false].find("Strict-Transport"), std::string::npos);
  EXPECT_EQ(site.file("index.html")->ok.fields[true][4].name, "x-dns-prefetch-control");
}

TEST(PreparedSite, FileLevelFieldsFollowTheStoredName) {
  const PreparedSite& site = fixtureSite();
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"index.html", "text/html; charset=utf-8", "no-store"},
      {"fonts/orbitron.woff2", "font/woff2", "public, max-age=3600"},  // sniffed
      {"_next/static/chunks/pages/_app-9c8d7e6f5a4b3c2d.js", "text/javascript; charset=utf-8",
       "public, max-age=31536000, immutable"},
  };
  for (auto [name, type, cache] : cases) {
    const PreparedFile* f = site.file(name);
    ASSERT_TRUE(f) << name;
    EXPECT_EQ(f->contentType, type) << name;
    EXPECT_EQ(f->cacheControl, cache) << name;
    // The line breaks on both sides force a whole-field match, so a length of 12 cannot pass as
    // part of 123.
    EXPECT_NE(f->ok.http1[false].find("\r\nContent-Length: " + std::to_string(f->file->content.size()) + "\r\n"),
              std::string::npos)
        << name;
  }
  // Lookup takes exact stored names; turning /add into add/index.html is left to routing.
  EXPECT_EQ(site.file("add"), nullptr);
  EXPECT_EQ(site.file("nothing"), nullptr);
}

}  // namespace
}  // namespace velkor
