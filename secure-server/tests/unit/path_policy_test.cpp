/*
 * Pins down the purely textual path rules: cleaning, percent decoding, the hidden-name check, and
 * the two helpers that take a first segment or an extension. No file lookup is involved, so each
 * rule is tested on strings alone.
 */
#include "path_policy.hpp"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(CleanPath, LexicalRules) {
  // Parent steps stop at the root: in /a/../../b the first one removes a, the second finds nothing
  // to remove, and /b remains. Only a segment of exactly one or two dots is special, so ... and
  // ..a stay.
  const std::pair<const char*, const char*> cases[] = {
      {"/", "/"},           {"//", "/"},          {"/a//b", "/a/b"},      {"/a/./b", "/a/b"}, {"/a/b/..", "/a"},
      {"/a/../../b", "/b"}, {"/../..", "/"},      {"/..a/b", "/..a/b"},   {"/a/b/", "/a/b"},  {"/./", "/"},
      {"/a..b", "/a..b"},   {"/.../x", "/.../x"}, {"/a/b/../../..", "/"},
  };
  for (auto [in, want] : cases) EXPECT_EQ(cleanPath(in), want) << in;
}

TEST(RedirectCleanPath, KeepsTrailingSlashAndRootsEmpty) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "/"},
      {"/add/", "/add/"},
      {"/add/./", "/add/"},
      {"//add", "/add"},
      {"/swap/../add", "/add"},
      {"/a/..", "/"},
      {"/%2e%2e/add", "/%2e%2e/add"},
      {"add", "/add"},
  };
  for (auto [in, want] : cases) EXPECT_EQ(redirectCleanPath(in), want) << in;
}

TEST(PercentDecode, DecodesAndRejectsMalformedEscapes) {
  EXPECT_EQ(percentDecode("/%2e%2E/a%2Fb+c"), "/../a/b+c");
  // The explicit length keeps the decoded zero byte in the expected string; without it the
  // comparison would be against "/" alone.
  EXPECT_EQ(percentDecode("/%00"), std::string("/\0", 2));
  // In %%41 the first percent sign is followed by %4, which is not a pair of hex digits, so the
  // whole input is refused.
  for (const char* bad : {"%", "%2", "%zz", "/a%g0", "%%41"}) EXPECT_FALSE(percentDecode(bad)) << bad;
}

TEST(HasDisallowedHiddenPath, OnlyTheFirstWellKnownPasses) {
  const std::pair<const char*, bool> cases[] = {
      {"/", false},
      {"/.well-known/walletconnect.txt", false},
      {"/.well-known", false},
      {"/.env", true},
      {"/images/.cache", true},
      {"/info/.well-known", true},
      {"/.Well-known/x", true},
      {"/.git/config", true},
      {"/a.b/c", false},
      {"/.well-known/.x", true},
  };
  for (auto [path, want] : cases) EXPECT_EQ(hasDisallowedHiddenPath(path), want) << path;
}

TEST(FirstSegment, TextBeforeTheFirstSlash) {
  EXPECT_EQ(firstSegment("/"), "");
  EXPECT_EQ(firstSegment("/add/v1"), "add");
  EXPECT_EQ(firstSegment("/index.html"), "index.html");
}

TEST(ExtensionOf, LastElementFromItsLastDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"a/b.js", ".js"}, {"a.d/b", ""}, {"x.tar.gz", ".gz"}, {"dir/file.", "."}, {"noext", ""}, {".env", ".env"},
  };
  for (auto [name, want] : cases) EXPECT_EQ(extensionOf(name), want) << name;
}

}  // namespace
}  // namespace velkor
