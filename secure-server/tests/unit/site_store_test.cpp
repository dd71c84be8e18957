/*
 * Loads the embedded site image into a store and checks lookup by exact name, sharing of equal
 * contents, and the list of top-level names. It then damages copies of the image to see that
 * loading refuses them. The rules for a valid store path are checked separately, on strings alone.
 */
#include "site_store.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velkor {
namespace {

// Loaded on first use and shared by the tests that only read it. A failed load throws with the
// loader's message, and the next call would try again, because the static was never initialised.
const SiteStore& fixtureStore() {
  static const SiteStore store = [] {
    std::string error;
    auto s = SiteStore::fromImage(embeddedSiteImage(), &error);
    if (!s) throw std::runtime_error(error);
    return std::move(*s);
  }();
  return store;
}

TEST(SiteStore, FilesExistDirectoriesAndOtherCasesDoNot) {
  const SiteStore& s = fixtureStore();
  const std::pair<const char*, bool> cases[] = {
      {"index.html", true},
      {"add/index.html", true},
      {".well-known/walletconnect.txt", true},
      {"add", false},
      {"add/", false},
      {"info/pairs", false},
      {"Index.html", false},
      {"/index.html", false},
      {"./index.html", false},
      {"", false},
      {".", false},
      {"add//index.html", false},
  };
  for (auto [name, want] : cases) EXPECT_EQ(s.embeddedFileExists(name), want) << name;
  EXPECT_EQ(s.readSiteFile("word"), nullptr);
  EXPECT_EQ(s.readSiteFile("nothing.js"), nullptr);
}

TEST(SiteStore, IdenticalContentsAreStoredOnce) {
  const SiteStore& s = fixtureStore();
  const SiteFile* favicon = s.readSiteFile("favicon.ico");
  const SiteFile* logo = s.readSiteFile("logo.png");
  ASSERT_TRUE(favicon && logo);
  // Comparing data pointers rather than bytes is what shows that both names refer to one stored
  // copy.
  EXPECT_EQ(favicon->content.data(), logo->content.data());
  EXPECT_EQ(s.readSiteFile("404.html")->content.data(), s.readSiteFile("404/index.html")->content.data());
  // Rules out a pass in which both files are merely empty.
  EXPECT_GT(favicon->content.size(), 0u);
}

TEST(SiteStore, AllowListIsTheTopLevelPlusTheRoot) {
  const SiteStore& s = fixtureStore();
  for (const char* yes : {"", "_next", "404", "404.html", ".well-known", "swap", "index.html", "favicon.ico"})
    EXPECT_TRUE(s.isAllowedTopLevel(yes)) << yes;
  for (const char* no : {"topstats", "Swap", "manifest", "_next/static", "api"})
    EXPECT_FALSE(s.isAllowedTopLevel(no)) << no;
  EXPECT_EQ(s.allowedTopLevel().size(), 28u);  // the fixture has the shipped tree's 27 entries
}

TEST(SiteStore, RejectsMalformedImages) {
  std::string image(embeddedSiteImage());
  std::string error;
  // Thirty bytes hold the 24 that precede the file table and only a piece of its first entry.
  EXPECT_FALSE(SiteStore::fromImage(image.substr(0, 30), &error));
  EXPECT_NE(error.find("malformed"), std::string::npos);
  std::string badMagic = image;
  badMagic[0] = 'X';
  EXPECT_FALSE(SiteStore::fromImage(badMagic, &error));
  std::string hugeCount = image;
  hugeCount[15] = '\x7f';  // file count far beyond the image
  EXPECT_FALSE(SiteStore::fromImage(hugeCount, &error));
  // Every damaged image starts from a fresh copy, so each refusal is due to a single change.
  std::string outOfBounds = image;
  outOfBounds[24 + 8 + 7] = '\x01';  // first file's data offset beyond the image
  EXPECT_FALSE(SiteStore::fromImage(outOfBounds, &error));
  // The untouched image must still load, which shows that the refusals above come from the damage.
  EXPECT_TRUE(SiteStore::fromImage(image, &error));
}

TEST(IsValidStorePath, Rules) {
  // A lone dot is a valid path but a dot segment inside a longer one is not. Backslash and colon
  // are ordinary characters here. Validity says nothing about existence: the store holds no file
  // named "." either.
  const std::pair<const char*, bool> cases[] = {
      {"a", true},   {"a/b", true}, {".", true},     {"a\\b:c", true}, {"", false},
      {"/a", false}, {"a/", false}, {"a//b", false}, {"a/./b", false}, {"../a", false},
  };
  for (auto [name, want] : cases) EXPECT_EQ(isValidStorePath(name), want) << name;
}

}  // namespace
}  // namespace velkor
