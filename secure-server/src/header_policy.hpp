// Which headers an answer carries: the security set, the cache policy by
// stored name, and the content security policy built from deployment origins.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

struct Header {
  std::string name;
  std::string value;
};
using HeaderList = std::vector<Header>;

/// Sets (replaces) a header; names compare case-insensitively.
void setHeader(HeaderList& headers, std::string_view name, std::string_view value);

/// The outside origins the policy allows: web-font style sheets, web-font
/// files and the tag manager's frame; `extraConnect` adds sources (separated
/// by single spaces) after connect-src's fixed ones, empty in production.
struct CspOrigins {
  std::string_view fontStyle;
  std::string_view fontFile;
  std::string_view tagManager;
  std::string_view extraConnect = {};
};

/// The origins of the deployment this binary was built for.
CspOrigins deploymentCspOrigins();

/// The Content-Security-Policy value: eleven directives joined by "; ".
std::string contentSecurityPolicy(const CspOrigins& origins);

/// The eight security headers, and Strict-Transport-Security over TLS.
void setSecurityHeaders(HeaderList& headers, std::string_view csp, bool tls);

/// Cache-Control for a stored file name (no leading slash).
std::string_view cacheControlFor(std::string_view storedName);

/// "x-dns-prefetch-control" -> "X-Dns-Prefetch-Control".
std::string canonicalHeaderName(std::string_view name);

/// "X-Frame-Options" -> "x-frame-options" (HTTP/2 field names).
std::string lowerCaseHeaderName(std::string_view name);

}  // namespace velkor
