// Content types that Windows registers for file extensions
// (HKEY_CLASSES_ROOT\.<ext>, value "Content Type"). On Windows they extend
// the built-in table and win over it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velkor::platform {

/// The registered type for an extension with its dot, matched without regard
/// to letter case as the registry does; empty when none is registered or the
/// registered one is unusable. The registry is read once, at first use.
std::string_view registeredContentType(std::string_view extension);

struct RegisteredType {
  std::string extension;    ///< lower case, with the dot
  std::string contentType;  ///< as it is sent
};

namespace detail {

inline std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

inline bool isTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$&-^_.+").find(c) != std::string_view::npos;
}

}  // namespace detail

/// Decides what one registry entry contributes. Refused: extensions shorter
/// than two characters or without a leading dot; values that are not a
/// "type/subtype" media type of printable ASCII (the value goes verbatim into
/// a response header); and "text/plain" for ".js", which browsers would not
/// run as a script. Text types without a charset get "; charset=utf-8", as
/// the site's text files are UTF-8.
inline std::optional<RegisteredType> acceptRegisteredType(std::string_view extension, std::string_view value) {
  if (extension.size() < 2 || extension[0] != '.') return std::nullopt;
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  for (char c : value)
    if (c < 0x20 || c > 0x7e) return std::nullopt;

  std::string_view essence = value.substr(0, value.find(';'));
  while (!essence.empty() && essence.back() == ' ') essence.remove_suffix(1);
  size_t slash = essence.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == essence.size()) return std::nullopt;
  for (size_t i = 0; i < essence.size(); ++i)
    if (i != slash && !detail::isTokenChar(essence[i])) return std::nullopt;

  RegisteredType entry{detail::asciiLower(extension), std::string(value)};
  std::string lowerEssence = detail::asciiLower(essence);
  if (entry.extension == ".js" && lowerEssence == "text/plain") return std::nullopt;
  if (lowerEssence.starts_with("text/") && detail::asciiLower(value).find("charset=") == std::string::npos)
    entry.contentType += "; charset=utf-8";
  return entry;
}

}  // namespace velkor::platform
