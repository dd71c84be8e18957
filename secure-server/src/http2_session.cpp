#include "http2_session.hpp"

#include <array>
#include <memory>
#include <vector>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "connection_failure.hpp"
#include "http2_protocol.hpp"
#include "tls_output.hpp"

namespace velkor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

// Output is handed to TLS in batches of about this size.
constexpr size_t kWriteBatch = 64 * 1024;
// Image pieces from this size on are read from the file (see encrypt()).
constexpr size_t kReadFromFile = 8 * 1024;

class Http2Session : public Connection, public std::enable_shared_from_this<Http2Session> {
 public:
  Http2Session(TlsStream stream, const SessionContext& context)
      : stream_(std::move(stream)),
        context_(context),
        protocol_(context.site),
        idleTimer_(stream_.get_executor()),
        headTimer_(stream_.get_executor()) {}

  void start() {
    if (!membership_.join(context_.registry, weak_from_this()) || !protocol_.valid() ||
        !tls_.attach(stream_.native_handle()))
      return close();
    beast::get_lowest_layer(stream_).expires_never();
    updateTimers();
    flush();
    read();
  }

  void beginShutdown() override {
    asio::post(stream_.get_executor(), [self = shared_from_this()] {
      if (self->closed_ || self->shuttingDown_) return;
      self->shuttingDown_ = true;
      self->protocol_.goAway();
      self->flush();
    });
  }

 private:
  void read() {
    stream_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](beast::error_code ec, size_t n) {
      if (self->closed_ || self->closing_) return;
      if (ec) return self->fail(ec, "read");
      if (!self->protocol_.receive(self->readBuffer_.data(), n)) return self->close();
      self->updateTimers();
      self->flush();
      if (!self->closed_ && !self->closing_) self->read();
    });
  }

  // Sends what nghttp2 has queued, one batch at a time, encrypted into
  // records of up to 16 KiB that leave together in one send (along with
  // anything TLS itself queued while reading); closes once neither side
  // wants anything more (after GOAWAY, or a fatal protocol error).
  void flush() {
    if (writing_ || closed_ || closing_) return;
    output_.clear();
    if (!protocol_.produce(output_, kWriteBatch)) return close();
    updateTimers();
    bool encrypted = true;
    output_.forEach([&](std::string_view piece) { encrypted = encrypted && encrypt(piece); });
    if (!encrypted || !tls_.endWrite()) return close();
    if (!tls_.hasQueued()) {
      if (protocol_.finished() || (shuttingDown_ && protocol_.idle())) orderlyClose();
      return;
    }
    writing_ = true;
    std::string_view bytes = tls_.beginSend();
    asio::async_write(beast::get_lowest_layer(stream_), asio::buffer(bytes.data(), bytes.size()),
                      [self = shared_from_this()](beast::error_code ec, size_t) {
                        self->writing_ = false;
                        self->tls_.sent();
                        if (ec) return self->fail(ec, "write");
                        self->flush();
                      });
  }

  // RFC 9113 leaves idle handling to the server: a connection without open
  // streams for the idle time-out is closed with GOAWAY. A request head must
  // arrive whole within the read-header time-out, as over HTTP/1.1.
  void updateTimers() {
    if (closed_) return;
    bool head = protocol_.headInProgress();
    setTimer(idleTimer_, &Http2Session::idleArmed_, protocol_.idle() && !head, context_.timeouts.idle);
    setTimer(headTimer_, &Http2Session::headArmed_, head, context_.timeouts.readHeader);
  }

  // Large body pieces are read from the executable file, not
  // through the image's mapping: serving the whole tree then leaves this
  // process's resident memory where it was (small answers stay copies).
  bool encrypt(std::string_view piece) {
#if defined(__linux__)
    std::string_view image = context_.image;
    if (context_.imageFile && piece.size() >= kReadFromFile && piece.data() >= image.data() &&
        piece.data() + piece.size() <= image.data() + image.size())
      return tls_.writeFromFile(context_.imageFile->fd, context_.imageFile->offsetOf(piece.data(), image),
                                piece.size());
#endif
    return tls_.write(piece);
  }

  // Arms the timer when its condition starts to hold and cancels it when the
  // condition ends; on expiry the connection ends with GOAWAY.
  void setTimer(asio::steady_timer& timer, bool Http2Session::*armed, bool wanted, std::chrono::milliseconds after) {
    if (this->*armed == wanted) return;
    this->*armed = wanted;
    if (!wanted) {
      timer.cancel();
      return;
    }
    timer.expires_after(after);
    timer.async_wait([weak = weak_from_this(), armed](beast::error_code ec) {
      auto self = weak.lock();
      if (ec || !self || self->closed_ || !(self.get()->*armed)) return;
      self->shuttingDown_ = true;
      self->protocol_.terminate();
      self->flush();
    });
  }

  // The peer going away or a time-out is expected; anything else is logged.
  void fail(beast::error_code ec, const char* what) {
    if (!isExpectedConnectionEnd(ec)) logConnectionFailure("http2", what, ec);
    close();
  }

  // close_notify first, so the peer can tell the end from a truncation.
  void orderlyClose() {
    if (closed_ || closing_) return;
    closing_ = true;
    idleTimer_.cancel();
    headTimer_.cancel();
    // Bounded for a peer that does not read; the peer's own close_notify is not awaited.
    tls_.closeNotify();
    auto& lowest = beast::get_lowest_layer(stream_);
    lowest.expires_after(context_.timeouts.readHeader);
    std::string_view bytes = tls_.beginSend();
    asio::async_write(lowest, asio::buffer(bytes.data(), bytes.size()),
                      [self = shared_from_this()](beast::error_code, size_t) { self->close(); });
  }

  void close() {
    if (closed_) return;
    closed_ = true;
    idleTimer_.cancel();
    headTimer_.cancel();
    beast::error_code ignored;
    auto& lowest = beast::get_lowest_layer(stream_);
    lowest.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    lowest.close();
  }

  TlsOutput tls_;  // before stream_: the SSL inside it writes here until it is freed
  TlsStream stream_;
  const SessionContext& context_;
  RegistryMembership membership_;
  Http2Protocol protocol_;
  asio::steady_timer idleTimer_;
  asio::steady_timer headTimer_;
  std::array<uint8_t, 16 * 1024> readBuffer_;
  Http2Output output_;
  bool idleArmed_ = false;
  bool headArmed_ = false;
  bool writing_ = false;
  bool closing_ = false;
  bool closed_ = false;
  bool shuttingDown_ = false;
};

}  // namespace

void runHttp2Session(TlsStream stream, const SessionContext& context) {
  std::make_shared<Http2Session>(std::move(stream), context)->start();
}

}  // namespace velkor
