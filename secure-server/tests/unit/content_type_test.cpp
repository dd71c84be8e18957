/*
 * Checks the mapping from file extension to Content-Type against a table of expected values.
 */
#include "content_type.hpp"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(ContentTypeForExtension, SiteExtensionsAndCaseFallback) {
  // Upper and mixed case must still match. Unknown extensions, a lone dot and a name without its
  // leading dot give an empty string, not a default type.
  const std::pair<const char*, const char*> cases[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".gif", "image/gif"},
      {".ico", "image/vnd.microsoft.icon"},
      {".txt", "text/plain; charset=utf-8"},
      {".PNG", "image/png"},
      {".Html", "text/html; charset=utf-8"},
      {".woff2", ""},
      {".md", ""},
      {"", ""},
      {".", ""},
      {"js", ""},
  };
  for (auto [ext, want] : cases) EXPECT_EQ(contentTypeForExtension(ext), want) << ext;
}

}  // namespace
}  // namespace velkor
