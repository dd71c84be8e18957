// libFuzzer target over request targets: decoding, cleaning, the hidden-path
// and allow-list checks and resolution. Asserts that only stored files are
// ever answered, hidden paths never answer 200, redirects stay on this
// origin, and cleaning is sound.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_site.hpp"
#include "header_policy.hpp"
#include "path_policy.hpp"
#include "request_handler.hpp"

using namespace velkor;

namespace {

// Written independently of hasDisallowedHiddenPath on purpose.
bool hasHiddenElement(std::string_view path, bool firstMayBeWellKnown) {
  size_t index = 0, start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view element = path.substr(start, end - start);
    if (!element.empty()) {
      if (element[0] == '.' && !(index == 0 && firstMayBeWellKnown && element == ".well-known")) return true;
      ++index;
    }
    start = end + 1;
  }
  return false;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static constexpr std::string_view kMethods[] = {"GET", "HEAD", "POST", "get", "CONNECT", "OPTIONS"};
  if (size == 0) return 0;
  std::string_view method = kMethods[data[0] % std::size(kMethods)];
  std::string_view target(reinterpret_cast<const char*>(data + 1), size - 1);
  const PreparedSite& s = fuzzSite();

  Answer answer = routeRequest(s, method, target);
  if (answer.file) {
    auto files = s.store().files();
    check(answer.file->file >= files.data() && answer.file->file < files.data() + files.size());
    check(!hasHiddenElement(answer.file->file->name, true));
  }
  if (answer.status == 200 && answer.securityHeaders) {
    RequestTarget t = parseRequestTarget(method, target);
    auto decoded = percentDecode(t.path);
    check(decoded.has_value());
    std::string clean = cleanPath("/" + *decoded);
    check(!hasHiddenElement(clean, true));
    check(clean.find("..") == std::string::npos && clean.find('\0') == std::string::npos);
    check(s.store().isAllowedTopLevel(firstSegment(clean)));
  }

  // A redirect stays on this origin: a rooted path that no browser can read
  // as a network-path reference ("//host" or "/\host"), with no byte that
  // may not stand in a header value.
  if (answer.status == 307) {
    const std::string& loc = answer.location;
    check(!loc.empty() && loc[0] == '/');
    check(loc.size() == 1 || (loc[1] != '/' && loc[1] != '\\'));
    for (unsigned char c : loc) check(c > 0x20 && c < 0x7F && c != '\\');
  }

  // Cleaning: rooted, no empty, "." or ".." elements, idempotent.
  std::string clean = cleanPath("/" + std::string(target));
  check(!clean.empty() && clean[0] == '/');
  check(clean == "/" || clean.back() != '/');
  check(clean.find("//") == std::string::npos);
  check(cleanPath(clean) == clean);
  for (std::string_view bad : {"/./", "/../"}) check((clean + "/").find(bad) == std::string::npos);

  Resolution r = resolveTarget(s.store(), clean);
  if (r.found) check(s.store().embeddedFileExists(r.name));
  return 0;
}
