/*
 * Turns a request's method and target into an Answer without touching a socket. routeRequest comes
 * first: it splits the target, refuses malformed ones, redirects an unclean path with 307 and
 * hands the decoded path to handleRequest. That checks the method, then the path policy, and only
 * then asks resolveTarget for a stored name, because resolution falls back to the root index.html.
 * An Answer points at a stored file instead of holding its bytes, so the PreparedSite must outlive
 * it.
 */
#include "request_handler.hpp"

#include <algorithm>

#include "path_policy.hpp"
#include "response_headers.hpp"

namespace velkor {
namespace {

Answer plainBadRequest() { return plainError(400); }

// serveEmbeddedFile: the stored file with the given status, or a bare 404
// (security headers only) when it cannot be read.
Answer serveEmbeddedFile(const PreparedSite& site, std::string_view name, int status) {
  Answer a;
  a.securityHeaders = true;
  a.file = site.file(name);
  a.status = a.file ? status : 404;
  return a;
}

Answer notFound(const PreparedSite& site) { return serveEmbeddedFile(site, "404.html", 404); }

// Browsers read "\" as "/" in http URLs, so "/\evil.example" would leave
// this origin as "//evil.example"; it goes out escaped like the other bytes
// that may not stand in a header value.
std::string escapeLocation(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes from 0x80 up stay positive in the range test and as kHex index: 0xE9
  // becomes "%E9". A "%" passes unchanged, which keeps escapes already in the URL from being
  // escaped twice.
  for (unsigned char c : url) {
    if (c < 0x21 || c >= 0x7F || c == '\\') {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

std::string escapeHtml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&#34;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

Answer redirect(std::string_view method, std::string location) {
  Answer a;
  a.status = 307;
  // Must be set before the body, which quotes the escaped form. "&" and quotes from the query
  // survive this step, hence escapeHtml below.
  a.location = escapeLocation(location);
  if (method == "GET" || method == "HEAD") a.contentType = "text/html; charset=utf-8";
  // HEAD carries the GET's length; the connection drops the bytes.
  if (method == "GET" || method == "HEAD")
    a.body = "<a href=\"" + escapeHtml(a.location) + "\">Temporary Redirect</a>.\n\n";
  return a;
}

bool isSchemeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

Answer plainError(int status) {
  Answer a;
  a.status = status;
  a.body = std::to_string(status) + " " + std::string(reasonPhrase(status));
  a.contentType = "text/plain; charset=utf-8";
  a.closeConnection = true;
  return a;
}

RequestTarget parseRequestTarget(std::string_view method, std::string_view target) {
  RequestTarget t;
  if (target == "*") {
    t.form = RequestTarget::Form::Asterisk;
    return t;
  }
  std::string_view rest = target;
  if (!target.empty() && target.front() == '/') {
    t.form = RequestTarget::Form::Origin;
  } else if (size_t colon = target.find("://"); colon != std::string_view::npos && colon > 0 &&
                                                std::all_of(target.begin(), target.begin() + colon, isSchemeChar)) {
    t.form = RequestTarget::Form::Absolute;
    size_t pathStart = target.find_first_of("/?", colon + 3);
    rest = pathStart == std::string_view::npos ? std::string_view{} : target.substr(pathStart);
  } else if (method == "CONNECT" && !target.empty()) {
    t.form = RequestTarget::Form::Authority;
    return t;
  } else {
    return t;
  }
  size_t q = rest.find('?');
  t.path = rest.substr(0, q);
  if (q != std::string_view::npos) t.query = rest.substr(q + 1);
  return t;
}

Resolution resolveTarget(const SiteStore& store, std::string_view path) {
  std::string_view rel = path.substr(path.empty() || path.front() != '/' ? 0 : 1);
  if (rel.empty()) return {"index.html", true};
  if (store.embeddedFileExists(rel)) return {std::string(rel), true};
  // A missing name with an extension is a 404; one without may be a folder or a page address, so
  // it goes on to the folder's index and at last to the root index.html with 200.
  if (!extensionOf(rel).empty()) return {"404.html", false};
  std::string index = std::string(rel) + "/index.html";
  if (store.embeddedFileExists(index)) return {std::move(index), true};
  return {"index.html", true};
}

Answer handleRequest(const PreparedSite& site, std::string_view method, std::string_view decodedPath) {
  if (method != "GET" && method != "HEAD") {
    // Leaves before header point A, so securityHeaders is not set for a 405.
    Answer a;
    a.status = 405;
    a.allowHeader = true;
    return a;
  }
  // Header point A: every answer from here on carries the security headers.
  std::string path = cleanPath("/" + std::string(decodedPath));
  if (path.find("..") != std::string::npos || path.find('\0') != std::string::npos) {
    Answer a;
    a.status = 400;
    a.securityHeaders = true;
    return a;
  }
  // This check and the next must run before resolveTarget, whose fallback would answer a refused
  // path without extension with index.html and 200.
  if (hasDisallowedHiddenPath(path)) return notFound(site);
  if (!site.store().isAllowedTopLevel(firstSegment(path))) return notFound(site);
  Resolution r = resolveTarget(site.store(), path);
  return r.found ? serveEmbeddedFile(site, r.name, 200) : notFound(site);
}

Answer routeRequest(const PreparedSite& site, std::string_view method, std::string_view target) {
  // CONNECT is refused by the method check whatever its target (HTTP/2 sends
  // none at all), before any target rule could answer 400.
  if (method == "CONNECT") return handleRequest(site, method, "");
  RequestTarget t = parseRequestTarget(method, target);
  switch (t.form) {
    case RequestTarget::Form::Asterisk:
      if (method == "OPTIONS") return Answer{};
      {
        Answer a;
        a.status = 400;
        a.closeConnection = true;
        return a;
      }
    case RequestTarget::Form::Authority:  // only CONNECT, answered above
    case RequestTarget::Form::Invalid:
      return plainBadRequest();
    default:
      break;
  }
  std::optional<std::string> decoded = percentDecode(t.path);
  if (!decoded) return plainBadRequest();
  // The comparison uses the path as sent, not the decoded one, and comes before the method check:
  // a POST to an unclean path gets the 307, not a 405. Scheme and host of an absolute target do
  // not reach the Location.
  std::string clean = redirectCleanPath(t.path);
  if (clean != t.path) {
    if (!t.query.empty()) clean += "?" + std::string(t.query);
    return redirect(method, std::move(clean));
  }
  return handleRequest(site, method, *decoded);
}

}  // namespace velkor
