/*
 * Accepts connections on one acceptor and posts each socket to a worker io_context, where the TLS
 * handshake or the plain HTTP/1.1 session starts. accept and onAccept call each other in a loop
 * with one accept outstanding at a time, and a passing error puts a timer wait between two rounds.
 * Pending handlers hold a shared_ptr to the Listener, so a shared_ptr must own it before start is
 * called. The acceptor and the session context are held by reference and must outlive the work
 * that uses them.
 */
#include "listener.hpp"

#include <boost/asio/post.hpp>

#include "http1_session.hpp"
#include "http2_session.hpp"
#include "log.hpp"
#include "tls_context.hpp"

namespace velkor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

// Running out of descriptors or buffers passes; accepting is retried with a
// growing pause instead of ending the server.
bool isTemporaryAcceptError(const boost::system::error_code& ec) {
  return ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space || ec == asio::error::no_memory ||
         ec == asio::error::connection_aborted || ec == asio::error::connection_reset || ec == asio::error::try_again ||
         ec == boost::system::errc::too_many_files_open_in_system || ec == boost::system::errc::protocol_error;
}

void startTls(tcp::socket socket, asio::ssl::context& tls, const SessionContext& context) {
  boost::system::error_code ignored;
  std::string peer;
  if (auto ep = socket.remote_endpoint(ignored); !ignored)
    peer = ep.address().to_string() + ":" + std::to_string(ep.port());
  auto stream = std::make_shared<TlsStream>(beast::tcp_stream(std::move(socket)), tls);
  // The read-header time-out also bounds the handshake.
  beast::get_lowest_layer(*stream).expires_after(context.timeouts.readHeader);
  // The handler's copy of the shared_ptr keeps the stream alive until the handshake ends; the
  // stream is then moved into the session that fits the negotiated protocol.
  stream->async_handshake(asio::ssl::stream_base::server, [stream, &context, peer](boost::system::error_code ec) {
    if (ec) {
      if (ec != asio::error::operation_aborted) logLine("TLS handshake error from " + peer + ": " + ec.message());
      beast::get_lowest_layer(*stream).close();
      return;
    }
    if (negotiatedHttp2(stream->native_handle()))
      runHttp2Session(std::move(*stream), context);
    else
      runHttp1Session(std::move(*stream), context);
  });
}

}  // namespace

Listener::Listener(tcp::acceptor& acceptor, std::vector<asio::io_context*> workers, asio::ssl::context* tls,
                   const SessionContext& context)
    : acceptor_(acceptor),
      workers_(std::move(workers)),
      tls_(tls),
      context_(context),
      backoff_(acceptor.get_executor()) {}

void Listener::start() { accept(); }

void Listener::stop() {
  // Set before the close, so that handlers already queued see it and start no new accept.
  stopped_ = true;
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  backoff_.cancel();
}

void Listener::accept() {
  // Round robin: with three workers the sockets go to 0, 1, 2, 0 and so on. The list must not be
  // empty, as the modulo would divide by zero.
  asio::io_context& worker = *workers_[next_++ % workers_.size()];
  acceptor_.async_accept(worker, [self = shared_from_this()](boost::system::error_code ec, tcp::socket socket) {
    self->onAccept(ec, std::move(socket));
  });
}

void Listener::onAccept(boost::system::error_code ec, tcp::socket socket) {
  // An accept can complete successfully just before stop runs, so the error code alone is not
  // enough.
  if (stopped_ || ec == asio::error::operation_aborted) return;
  if (ec) {
    if (!isTemporaryAcceptError(ec)) fatal("server error: accept: " + ec.message());
    // From 0 the pause becomes 5 ms, then 10, 20 and so on to 640, and stays at 1000 from there; a
    // successful accept resets it.
    delay_ = std::min(std::max(delay_ * 2, std::chrono::milliseconds(5)), std::chrono::milliseconds(1000));
    backoff_.expires_after(delay_);
    backoff_.async_wait([self = shared_from_this()](boost::system::error_code wec) {
      if (!wec && !self->stopped_) self->accept();
    });
    return;
  }
  delay_ = std::chrono::milliseconds(0);
  boost::system::error_code ignored;
  socket.set_option(tcp::no_delay(true), ignored);
  auto executor = socket.get_executor();
  asio::post(executor, [socket = std::move(socket), tls = tls_, &context = context_]() mutable {
    if (tls)
      startTls(std::move(socket), *tls, context);
    else
      runHttp1Session(beast::tcp_stream(std::move(socket)), context);
  });
  accept();
}

}  // namespace velkor
