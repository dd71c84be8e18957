// What an HTTP/1.1 request head must satisfy before it is routed: one valid
// Host (RFC 9112 §3.2) and a body length that can be determined (§6).
// Anything else is answered and the connection closed, so that bytes after a
// head of doubtful framing are never read as another request.
#pragma once
#include <string_view>
#include <vector>

namespace velkor {

struct RequestFraming {
  int version = 11;  ///< 10 for HTTP/1.0, 11 for HTTP/1.1
  std::vector<std::string_view> hostValues;
  std::vector<std::string_view> transferEncodingValues;
  bool hasContentLength = false;
};

/// 0 when the head may be routed; otherwise 400 or 501.
int framingRejection(const RequestFraming& head);

/// uri-host [ ":" port ] (RFC 3986), or empty.
bool isValidHostValue(std::string_view value);

}  // namespace velkor
