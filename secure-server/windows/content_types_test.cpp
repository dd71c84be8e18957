// Which registered content types the Windows build takes from the registry.
// Built with the Windows executable and run by CTest under Wine
// (`ctest --test-dir secure-server/build/windows -R content_types`); reading
// the real registry is checked by the Wine test's requests.
#include <cstdio>
#include <string>

#include "platform/content_types_windows.hpp"

int main() {
  struct Case {
    const char* extension;
    std::string value;
    const char* wantExtension;  // nullptr: entry refused
    const char* wantType;
  };
  const Case cases[] = {
      // used, keyed by the lower-case extension
      {".png", "image/png", ".png", "image/png"},
      {".ICO", " image/x-icon ", ".ico", "image/x-icon"},
      {".x", "a/b", ".x", "a/b"},
      // text types without a charset get UTF-8; an explicit charset stays
      {".html", "text/html", ".html", "text/html; charset=utf-8"},
      {".md", "text/markdown; variant=GFM", ".md", "text/markdown; variant=GFM; charset=utf-8"},
      {".csv", "text/csv; Charset=windows-1252", ".csv", "text/csv; Charset=windows-1252"},
      // scripts are never sent as plain text, in any spelling
      {".js", "text/plain", nullptr, nullptr},
      {".JS", "Text/Plain; charset=utf-8", nullptr, nullptr},
      {".js", "application/javascript", ".js", "application/javascript"},
      {".txt", "text/plain", ".txt", "text/plain; charset=utf-8"},
      // not an extension
      {".", "text/plain", nullptr, nullptr},
      {"txt", "text/plain", nullptr, nullptr},
      {"", "text/plain", nullptr, nullptr},
      // not a usable media type: would corrupt or split the header
      {".evil", "text/html\r\nSet-Cookie: a=b", nullptr, nullptr},
      {".evil", std::string("text/html\0x", 11), nullptr, nullptr},
      {".bad", "text/pl\xc3\xa4in", nullptr, nullptr},
      {".bad", "", nullptr, nullptr},
      {".bad", "textplain", nullptr, nullptr},
      {".bad", "/plain", nullptr, nullptr},
      {".bad", "text/", nullptr, nullptr},
      {".bad", "te xt/plain", nullptr, nullptr},
      {".bad", "text/pl\"ain", nullptr, nullptr},
  };
  int failures = 0;
  for (const Case& c : cases) {
    auto got = velkor::platform::acceptRegisteredType(c.extension, c.value);
    bool ok = c.wantExtension ? got && got->extension == c.wantExtension && got->contentType == c.wantType : !got;
    if (!ok) {
      ++failures;
      std::printf("content types: %s = \"%s\": got %s \"%s\"\n", c.extension, c.value.c_str(),
                  got ? got->extension.c_str() : "(refused)", got ? got->contentType.c_str() : "");
    }
  }
  std::printf("content types: %zu cases, %d failed\n", sizeof cases / sizeof cases[0], failures);
  return failures ? 1 : 0;
}
