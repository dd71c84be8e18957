/*
 * Turns an Answer into its header list and writes a status with such a list as HTTP/1.1 text. The
 * list is built apart from the text so that both protocol encoders can use it.
 */
#include "response_headers.hpp"

#include "prepared_site.hpp"

namespace velkor {

HeaderList answerHeaders(const Answer& answer, std::string_view csp, bool tls) {
  HeaderList headers;
  if (answer.allowHeader) setHeader(headers, "Allow", "GET, HEAD");
  if (answer.location.size()) setHeader(headers, "Location", answer.location);
  if (answer.securityHeaders) setSecurityHeaders(headers, csp, tls);
  // A stored file takes precedence over body and contentType. The length is the full size even for
  // HEAD, since the method is not known here.
  if (answer.file) {
    setHeader(headers, "Cache-Control", answer.file->cacheControl);
    if (!answer.file->contentType.empty()) setHeader(headers, "Content-Type", answer.file->contentType);
    setHeader(headers, "Content-Length", std::to_string(answer.file->file->content.size()));
  } else {
    if (!answer.contentType.empty()) setHeader(headers, "Content-Type", answer.contentType);
    setHeader(headers, "Content-Length", std::to_string(answer.body.size()));
  }
  return headers;
}

std::string_view reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 307:
      return "Temporary Redirect";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 413:
      return "Content Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 505:
      return "HTTP Version Not Supported";
    // An unlisted status still gives a complete status line, such as "HTTP/1.1 418 Unknown".
    default:
      return "Unknown";
  }
}

// The blank line that ends the head is left to the caller, who can still append lines. Values are
// copied as they stand, so they must hold no CR or LF.
std::string renderHttp1Head(int status, const HeaderList& headers) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reasonPhrase(status)) + "\r\n";
  for (const Header& h : headers) {
    head += canonicalHeaderName(h.name);
    head += ": ";
    head += h.value;
    head += "\r\n";
  }
  return head;
}

}  // namespace velkor
