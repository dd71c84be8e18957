// Pure functions on request paths: decoding, lexical cleaning and the checks
// that keep requests inside the site.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velkor {

/// Lexical cleaning of a path that begins with "/": runs of slashes become
/// one, "." elements go, ".." removes the element before it (at the root it
/// is dropped), and a trailing slash goes unless the result is "/".
std::string cleanPath(std::string_view path);

/// The multiplexer's clean form of an escaped request path: like cleanPath,
/// but an empty path becomes "/" and a trailing slash is kept.
std::string redirectCleanPath(std::string_view escapedPath);

/// Decodes %XX escapes ("+" stays "+"); nullopt when an escape is malformed.
std::optional<std::string> percentDecode(std::string_view text);

/// True when an element of the path begins with "." and is not the first
/// element ".well-known".
bool hasDisallowedHiddenPath(std::string_view path);

/// The first element of the path ("" for "/").
std::string_view firstSegment(std::string_view path);

/// The last element's text from its last "." on ("" when it has no dot).
std::string_view extensionOf(std::string_view name);

}  // namespace velkor
