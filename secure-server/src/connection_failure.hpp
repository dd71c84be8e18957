// How connections tell the ordinary ways a peer goes away from faults worth
// a log line, and how a TLS connection ends in order.
#pragma once
#include <string_view>

#include <boost/beast/core/error.hpp>

#include "session_context.hpp"

namespace velkor {

/// Peer reset or closed (with or without close_notify), a time-out, or our own
/// cancellation: the normal ends of a connection, not logged.
bool isExpectedConnectionEnd(const boost::beast::error_code& ec);

/// One log line: "<protocol> <what> error: <message>".
void logConnectionFailure(std::string_view protocol, std::string_view what, const boost::beast::error_code& ec);

/// Sends close_notify without waiting for the peer's (a client that reads
/// until the end of the stream would never send it first), bounded by
/// `timeout` for a peer that does not read; then calls `done`.
template <class Done>
void sendCloseNotify(TlsStream& stream, std::chrono::milliseconds timeout, Done&& done) {
  SSL_set_shutdown(stream.native_handle(), SSL_RECEIVED_SHUTDOWN);
  boost::beast::get_lowest_layer(stream).expires_after(timeout);
  stream.async_shutdown(std::forward<Done>(done));
}

}  // namespace velkor
