// What the server decided to send for one request, independent of the
// protocol that carries it.
#pragma once
#include <string>
#include <string_view>

namespace velkor {

struct PreparedFile;

struct Answer {
  int status = 200;
  /// The stored file sent as the body, with its file-level headers.
  const PreparedFile* file = nullptr;
  /// Header point A was reached: the security headers apply.
  bool securityHeaders = false;
  /// 405: "Allow: GET, HEAD".
  bool allowHeader = false;
  /// 307 target (clean path and query), empty otherwise.
  std::string location;
  /// Body of an answer without a stored file (redirect note, error text).
  std::string body;
  std::string_view contentType;
  /// The connection must not be reused after this answer.
  bool closeConnection = false;
};

}  // namespace velkor
