/*
 * Builds the header values an answer carries and converts header names between spellings. Security
 * headers go through setHeader, so applying them to a list that already holds one replaces it
 * instead of sending it twice. The cache policy depends only on the stored name, and the content
 * security policy only on the origins passed in.
 */
#include "header_policy.hpp"

#include <algorithm>

#include "deployment_settings.hpp"

namespace velkor {
namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

// substr shortens the count when s is shorter than the prefix, so a short name compares unequal
// instead of failing.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view s, std::string_view suffix) {
  // The size test comes first because the subtraction would wrap around for a short s.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

void setHeader(HeaderList& headers, std::string_view name, std::string_view value) {
  for (Header& h : headers) {
    if (equalsIgnoreCase(h.name, name)) {
      // The entry keeps its place and its original name spelling; only the value changes.
      h.value = value;
      return;
    }
  }
  headers.push_back({std::string(name), std::string(value)});
}

CspOrigins deploymentCspOrigins() {
  return {deployment::kFontStyleOrigin, deployment::kFontFileOrigin, deployment::kTagManagerOrigin,
          deployment::kExtraConnectSources};
}

std::string contentSecurityPolicy(const CspOrigins& o) {
  std::string csp;
  csp += "default-src 'self'; ";
  csp += "script-src 'self' 'unsafe-inline'; ";
  csp += "style-src 'self' 'unsafe-inline' " + std::string(o.fontStyle) + "; ";
  csp += "font-src 'self' data: " + std::string(o.fontFile) + "; ";
  csp += "img-src 'self' data: https:; ";
  // The separator is added after the optional sources, so an empty extraConnect leaves no stray
  // space before it.
  csp += "connect-src 'self' https: wss:";
  if (!o.extraConnect.empty()) csp += " " + std::string(o.extraConnect);
  csp += "; ";
  csp += "frame-src " + std::string(o.tagManager) + "; ";
  csp += "object-src 'none'; ";
  csp += "base-uri 'self'; ";
  csp += "form-action 'self'; ";
  csp += "frame-ancestors 'none'";
  return csp;
}

void setSecurityHeaders(HeaderList& headers, std::string_view csp, bool tls) {
  setHeader(headers, "X-Content-Type-Options", "nosniff");
  setHeader(headers, "X-Frame-Options", "DENY");
  setHeader(headers, "Referrer-Policy", "strict-origin-when-cross-origin");
  setHeader(headers, "Permissions-Policy", "camera=(), microphone=(), geolocation=()");
  setHeader(headers, "X-DNS-Prefetch-Control", "off");
  setHeader(headers, "Content-Security-Policy", csp);
  setHeader(headers, "Cross-Origin-Opener-Policy", "same-origin");
  setHeader(headers, "Cross-Origin-Resource-Policy", "same-origin");
  // Browsers ignore this header over plain HTTP. The max-age is 365 days of 86400 seconds.
  if (tls) setHeader(headers, "Strict-Transport-Security", "max-age=31536000; includeSubDomains");
}

std::string_view cacheControlFor(std::string_view storedName) {
  // This test comes first, so an .html file under _next/static/ is cached for a year as well and
  // does not get no-store.
  if (startsWith(storedName, "_next/static/")) return "public, max-age=31536000, immutable";
  if (endsWith(storedName, ".html") || startsWith(storedName, "_next/data/")) return "no-store";
  return "public, max-age=3600";
}

std::string canonicalHeaderName(std::string_view name) {
  std::string out(name);
  bool upper = true;
  // A letter is raised at the start and after each hyphen, and lowered elsewhere, so "ETAG"
  // becomes "Etag".
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z')
      c = char(c - 32);
    else if (!upper && c >= 'A' && c <= 'Z')
      c = char(c + 32);
    upper = c == '-';
  }
  return out;
}

// HTTP/2 treats a field name with upper-case letters as malformed.
std::string lowerCaseHeaderName(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return out;
}

}  // namespace velkor
