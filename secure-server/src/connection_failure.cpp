/*
 * Sorts connection errors into expected ends and faults, and formats the log line for the faults.
 */
#include "connection_failure.hpp"

#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/http/error.hpp>

#include "log.hpp"

namespace velkor {

bool isExpectedConnectionEnd(const boost::beast::error_code& ec) {
  namespace error = boost::asio::error;
  // Error codes compare by category as well as value, so the Asio, TLS and Beast forms of a closed
  // or timed-out connection each need their own entry. A code not listed here counts as a fault.
  return ec == error::eof || ec == error::connection_reset || ec == error::connection_aborted ||
         ec == error::broken_pipe || ec == error::operation_aborted || ec == error::not_connected ||
         ec == error::bad_descriptor || ec == error::timed_out || ec == boost::beast::error::timeout ||
         ec == boost::asio::ssl::error::stream_truncated || ec == boost::beast::http::error::end_of_stream ||
         ec == boost::beast::http::error::partial_message;
}

void logConnectionFailure(std::string_view protocol, std::string_view what, const boost::beast::error_code& ec) {
  logLine(std::string(protocol) + " " + std::string(what) + " error: " + ec.message());
}

}  // namespace velkor
