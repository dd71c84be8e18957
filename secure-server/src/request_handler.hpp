// Request -> answer: the multiplexer's redirect of unclean paths, the method
// check, path policy and resolution against the embedded store. Pure: no
// sockets, no clock, no logging.
#pragma once
#include <string>
#include <string_view>

#include "answer.hpp"
#include "prepared_site.hpp"

namespace velkor {

/// A request-target split into its escaped path and query.
struct RequestTarget {
  enum class Form { Origin, Absolute, Asterisk, Authority, Invalid };
  Form form = Form::Invalid;
  std::string_view path;   ///< escaped, as sent
  std::string_view query;  ///< without "?"
};

/// RFC 9112 §3.2 request-target forms.
RequestTarget parseRequestTarget(std::string_view method, std::string_view target);

struct Resolution {
  std::string name;
  bool found = false;
};

/// Maps a cleaned path to a stored name: the file itself, else (for a path
/// without extension) its folder's index.html, else the root index.html.
Resolution resolveTarget(const SiteStore& store, std::string_view path);

/// The HTTP layer's own answer to a request it cannot take ("400 Bad
/// Request" as plain text, no header policy); the connection closes after it.
Answer plainError(int status);

/// The handler proper: method check, path policy, resolution.
Answer handleRequest(const PreparedSite& site, std::string_view method, std::string_view decodedPath);

/// Everything in front of the handler: target parsing, "*" handling and the
/// 307 redirect of unclean paths (not for CONNECT).
Answer routeRequest(const PreparedSite& site, std::string_view method, std::string_view target);

}  // namespace velkor
