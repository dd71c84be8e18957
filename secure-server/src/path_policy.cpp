/*
 * Works on paths purely as text, without asking the file system. Cleaning does not interpret
 * percent escapes, so an escaped dot or slash is ordinary text until percentDecode has run.
 * firstSegment and extensionOf return views into the caller's string, which must outlive them.
 */
#include "path_policy.hpp"

#include <vector>

namespace velkor {

std::string cleanPath(std::string_view path) {
  // Elements of the result, as views into the input.
  std::vector<std::string_view> parts;
  size_t i = 0;
  while (i < path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    std::string_view element = path.substr(i, j - i);
    i = j + 1;
    if (element.empty() || element == ".") continue;
    if (element == "..") {
      // "/a/b/../c" drops "b" and gives "/a/c"; "/../x" has nothing to drop and gives "/x".
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(element);
  }
  if (parts.empty()) return "/";
  std::string out;
  out.reserve(path.size());
  for (std::string_view p : parts) {
    out.push_back('/');
    out.append(p);
  }
  return out;
}

std::string redirectCleanPath(std::string_view escapedPath) {
  if (escapedPath.empty()) return "/";
  std::string rooted;
  if (escapedPath.front() != '/') {
    rooted = "/";
    rooted.append(escapedPath);
    // The view now points into rooted, which is declared outside this block so that it lives until
    // the return.
    escapedPath = rooted;
  }
  std::string clean = cleanPath(escapedPath);
  // "/a//" is cleaned to "/a" and gets one slash back; a result of "/" already ends in one.
  if (escapedPath.back() == '/' && clean != "/") clean.push_back('/');
  return clean;
}

namespace {
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::string> percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    if (text.size() - i < 3) return std::nullopt;
    int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "%2F" becomes 2 * 16 + 15 = 47, a slash, so the decoded text can have more elements than the
    // escaped one.
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

bool hasDisallowedHiddenPath(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  bool first = true;
  while (!path.empty() || first) {
    size_t j = path.find('/');
    std::string_view element = path.substr(0, j);
    // "/.well-known/x" passes, but "/a/.well-known" and "/.well-known2" are refused, as are "."
    // and ".." elements.
    if (!element.empty() && element.front() == '.' && !(first && element == ".well-known")) return true;
    if (j == std::string_view::npos) break;
    path.remove_prefix(j + 1);
    first = false;
  }
  return false;
}

std::string_view firstSegment(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return path.substr(0, path.find('/'));
}

std::string_view extensionOf(std::string_view name) {
  size_t slash = name.rfind('/');
  std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // Only the last element is searched: "v1.2/readme" gives "" and "a/b.tar.gz" gives ".gz".
  size_t dot = last.rfind('.');
  return dot == std::string_view::npos ? std::string_view{} : last.substr(dot);
}

}  // namespace velkor
