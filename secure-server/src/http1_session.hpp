// HTTP/1.1 connections (plain, or TLS without "h2"): Beast parses, the
// prepared heads and the image's bytes go out in one gather write.
#pragma once
#include "session_context.hpp"

namespace velkor {

void runHttp1Session(boost::beast::tcp_stream stream, const SessionContext& context);
void runHttp1Session(TlsStream stream, const SessionContext& context);

}  // namespace velkor
