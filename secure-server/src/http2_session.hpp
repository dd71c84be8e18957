// HTTP/2 over TLS (ALPN "h2"), framed by nghttp2.
#pragma once
#include "session_context.hpp"

namespace velkor {

void runHttp2Session(TlsStream stream, const SessionContext& context);

}  // namespace velkor
