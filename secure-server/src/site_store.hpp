// The site tree compiled into the executable: read-only, looked up by exact
// name, bytes served straight from the image.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

struct SiteFile {
  std::string_view name;     ///< relative, no leading slash, e.g. "add/index.html"
  std::string_view content;  ///< points into the image; never copied
};

/// True for a non-empty relative name without empty, "." or ".." elements.
bool isValidStorePath(std::string_view name);

class SiteStore {
 public:
  /// Parses a packed image (see tools/pack_site.py); the image must outlive
  /// the store. Returns nullopt and sets *error when the image is malformed.
  static std::optional<SiteStore> fromImage(std::string_view image, std::string* error);

  /// True when name denotes a stored file (never for a directory).
  bool embeddedFileExists(std::string_view name) const { return readSiteFile(name) != nullptr; }

  /// The stored file, or nullptr for a missing, invalid or directory name.
  const SiteFile* readSiteFile(std::string_view name) const;

  /// Membership of a first path segment in the allow-list ("" is the root).
  bool isAllowedTopLevel(std::string_view segment) const;

  std::span<const SiteFile> files() const { return files_; }
  std::span<const std::string_view> allowedTopLevel() const { return allowedTopLevel_; }

 private:
  std::vector<SiteFile> files_;                    // sorted by name
  std::vector<std::string_view> allowedTopLevel_;  // sorted, includes ""
};

/// The image linked into this executable.
std::string_view embeddedSiteImage();

}  // namespace velkor
