/*
 * Moves a plain or TLS stream into a shared session object and starts it, keeping no reference
 * here once start() returns.
 */
#include "http1_session.hpp"

#include "http1_connection.hpp"

namespace velkor {

void runHttp1Session(boost::beast::tcp_stream stream, const SessionContext& context) {
  std::make_shared<http1::Http1Session<boost::beast::tcp_stream>>(std::move(stream), context)->start();
}

void runHttp1Session(TlsStream stream, const SessionContext& context) {
  std::make_shared<http1::Http1Session<TlsStream>>(std::move(stream), context)->start();
}

}  // namespace velkor
