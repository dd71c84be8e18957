// Everything fixed per stored file, computed once at start-up: content type
// (table or sniffed), cache policy, and the encoded response heads.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "header_policy.hpp"
#include "site_store.hpp"

namespace velkor {

/// The head of one (file, status) answer, ready to send.
struct PreparedHead {
  /// [tls]: HTTP/1.1 status line and header lines, each ending in CRLF,
  /// without Date, Connection and the blank line.
  std::array<std::string, 2> http1;
  /// [tls]: header fields with lower-case names, without :status and date.
  std::array<HeaderList, 2> fields;
};

struct PreparedFile {
  const SiteFile* file = nullptr;
  std::string contentType;  ///< empty: no Content-Type header
  std::string_view cacheControl;
  PreparedHead ok;  ///< status 200
};

class PreparedSite {
 public:
  PreparedSite(SiteStore store, std::string csp);
  PreparedSite(const PreparedSite&) = delete;
  PreparedSite& operator=(const PreparedSite&) = delete;

  const SiteStore& store() const { return store_; }
  std::string_view csp() const { return csp_; }

  /// The prepared stored file, or nullptr when name is not a stored file.
  const PreparedFile* file(std::string_view name) const;

  /// The head for a file answer (404.html is the only file sent with 404).
  const PreparedHead& headFor(const PreparedFile& file, int status) const;

 private:
  SiteStore store_;
  std::string csp_;
  std::vector<PreparedFile> files_;  // parallel to store_.files()
  PreparedHead notFound_;
};

/// The Content-Type a stored file is sent with: the table's type for its
/// extension, else the type sniffed from its bytes.
std::string contentTypeForFile(const SiteFile& file);

}  // namespace velkor
