// The complete header list of an answer (everything but Date and the
// connection framing), shared by the HTTP/1.1 and HTTP/2 encoders.
#pragma once
#include <string_view>

#include "answer.hpp"
#include "header_policy.hpp"

namespace velkor {

HeaderList answerHeaders(const Answer& answer, std::string_view csp, bool tls);

/// RFC 9110 reason phrase for the statuses the server sends.
std::string_view reasonPhrase(int status);

/// "HTTP/1.1 <status> <reason>\r\n" and one "Name: value\r\n" per header,
/// names in canonical form.
std::string renderHttp1Head(int status, const HeaderList& headers);

}  // namespace velkor
