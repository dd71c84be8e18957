#include "http1_session.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#if defined(__linux__)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#endif

#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_suffix.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/parser.hpp>

#include "http_date.hpp"
#include "request_handler.hpp"
#include "response_headers.hpp"

namespace velkor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr size_t kHeaderLimit = 64 * 1024;
// Small request bodies are read and dropped so the connection stays usable;
// larger ones end the connection after the answer.
constexpr size_t kDiscardedBodyLimit = 256 * 1024;
constexpr size_t kReadChunk = 8 * 1024;
// Bodies from this size on go out with sendfile(2) on plain connections.
constexpr size_t kSendfileThreshold = 32 * 1024;

template <class Stream>
constexpr bool kIsTls = std::is_same_v<Stream, TlsStream>;

template <class Stream>
class Http1Session : public Connection, public std::enable_shared_from_this<Http1Session<Stream>> {
 public:
  Http1Session(Stream stream, const SessionContext& context)
      : stream_(std::move(stream)), context_(context) {}

  void start() {
    if (!membership_.join(context_.registry, this->weak_from_this())) return close();
    waitForRequest();
  }

  void beginShutdown() override {
    asio::post(stream_.get_executor(), [self = this->shared_from_this()] {
      self->shuttingDown_ = true;
      if (self->state_ == State::WaitingForRequest) self->close();
    });
  }

 private:
  enum class State { WaitingForRequest, Reading, Writing, Closed };

  beast::tcp_stream& lowest() { return beast::get_lowest_layer(stream_); }

  // Between requests: the idle time-out (the read-header one for a new
  // connection, counted from accept) runs until the first byte arrives.
  void waitForRequest() {
    if (shuttingDown_) return close();
    if (buffer_.size() > 0) {  // a pipelined request is already here
      lowest().expires_after(context_.timeouts.readHeader);
      return readHeader();
    }
    state_ = State::WaitingForRequest;
    lowest().expires_after(firstRequest_ ? context_.timeouts.readHeader : context_.timeouts.idle);
    stream_.async_read_some(buffer_.prepare(kReadChunk),
                            [self = this->shared_from_this()](beast::error_code ec, size_t n) {
                              if (ec) return self->close();
                              self->buffer_.commit(n);
                              if (!self->firstRequest_)
                                self->lowest().expires_after(self->context_.timeouts.readHeader);
                              self->readHeader();
                            });
  }

  void readHeader() {
    state_ = State::Reading;
    firstRequest_ = false;
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    // onHeader decides what to do with a body. (Not boost::none: Boost 1.74
    // compares the length with an empty optional as "over the limit".)
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](beast::error_code ec, size_t) {
                              self->onHeader(ec);
                            });
  }

  void onHeader(beast::error_code ec) {
    if (ec) return failRead(ec);
    lowest().expires_never();  // no read or write time-out once the head is in
    auto& req = parser_->get();
    answer_ = routeRequest(context_.site, req.method_string(), req.target());
    head_ = req.method() == http::verb::head && req.method_string() == "HEAD";
    keepAlive_ = req.keep_alive() && !answer_.closeConnection;
    http10_ = req.version() < 11;
    if (parser_->is_done()) return writeAnswer();
    auto length = parser_->content_length();
    bool tooLarge = !parser_->chunked() && length && *length > kDiscardedBodyLimit;
    // A client waiting for "100 Continue" never gets it: no answer reads a body.
    bool awaitsContinue = beast::iequals(req[http::field::expect], "100-continue");
    if (tooLarge || awaitsContinue) {
      keepAlive_ = false;  // answer without reading the body, then close
      return writeAnswer();
    }
    parser_->body_limit(kDiscardedBodyLimit);  // bounds chunked bodies too
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](beast::error_code ec, size_t) {
                       if (ec) self->keepAlive_ = false;
                       self->writeAnswer();
                     });
  }

  // A head that cannot be parsed gets the HTTP layer's own error answer; a
  // time-out or a closed connection just ends the connection.
  void failRead(beast::error_code ec) {
    bool malformed = ec.category() == beast::http::make_error_code(http::error::bad_target).category() &&
                     ec != http::error::end_of_stream && ec != http::error::partial_message;
    if (!malformed) return close();
    answer_ = Answer{};
    answer_.status = ec == http::error::header_limit ? 431 : 400;
    answer_.body = std::to_string(answer_.status) + " " + std::string(reasonPhrase(answer_.status));
    answer_.contentType = "text/plain; charset=utf-8";
    keepAlive_ = false;
    head_ = false;
    lowest().expires_never();
    writeAnswer();
  }

  void writeAnswer() {
    state_ = State::Writing;
    std::string_view head;
    std::string_view body;
    if (answer_.file) {
      head = context_.site.headFor(*answer_.file, answer_.status).http1[kIsTls<Stream>];
      body = answer_.file->file->content;
    } else {
      dynamicHead_ = renderHttp1Head(answer_.status, answerHeaders(answer_, context_.site.csp(), kIsTls<Stream>));
      head = dynamicHead_;
      body = answer_.body;
    }
    if (head_) body = {};
    if (shuttingDown_) keepAlive_ = false;
    dateLine_.assign("Date: ").append(currentHttpDate()).append("\r\n");
    std::string_view tail = !keepAlive_ ? std::string_view("Connection: close\r\n\r\n")
                            : http10_   ? std::string_view("Connection: keep-alive\r\n\r\n")
                                        : std::string_view("\r\n");
    std::array<asio::const_buffer, 4> buffers{asio::buffer(head.data(), head.size()),
                                              asio::buffer(dateLine_), asio::buffer(tail.data(), tail.size()),
                                              asio::buffer(body.data(), body.size())};
#if defined(__linux__)
    if constexpr (!kIsTls<Stream>) {
      if (context_.imageFile && body.size() >= kSendfileThreshold) return writeWithSendfile(buffers, body);
    }
#endif
    asio::async_write(stream_, buffers, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      self->afterWrite(ec);
    });
  }

  void afterWrite(beast::error_code ec) {
    if (ec || !keepAlive_ || shuttingDown_) return close();
    parser_.reset();
    waitForRequest();
  }

#if defined(__linux__)
  // The head goes out with MSG_MORE so it shares the first segment with the
  // body, which the kernel then sends from the executable's page cache.
  void writeWithSendfile(const std::array<asio::const_buffer, 4>& buffers, std::string_view body) {
    auto& socket = lowest().socket();
    beast::error_code ec;
    if (!socket.native_non_blocking()) socket.native_non_blocking(true, ec);
    iovec iov[3];
    size_t headSize = 0;
    for (size_t i = 0; i < 3; ++i) {
      iov[i] = {const_cast<void*>(buffers[i].data()), buffers[i].size()};
      headSize += buffers[i].size();
    }
    msghdr msg{};
    msg.msg_iov = iov;
    msg.msg_iovlen = 3;
    ssize_t sent = ec ? -1 : ::sendmsg(socket.native_handle(), &msg, MSG_MORE | MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent != static_cast<ssize_t>(headSize)) {
      // Socket buffer full or an error: let the ordinary gather write handle
      // whatever is left (it reports any error itself).
      beast::buffers_suffix<std::array<asio::const_buffer, 4>> rest(buffers);
      rest.consume(sent > 0 ? static_cast<size_t>(sent) : 0);
      asio::async_write(stream_, rest, [self = this->shared_from_this()](beast::error_code wec, size_t) {
        self->afterWrite(wec);
      });
      return;
    }
    sendfileOffset_ = context_.imageFile->offsetOf(body.data(), context_.image);
    sendfileLeft_ = body.size();
    setCork(true);  // full segments even when the socket buffer fills mid-body
    continueSendfile();
  }

  void continueSendfile() {
    auto& socket = lowest().socket();
    while (sendfileLeft_ > 0) {
      off_t offset = static_cast<off_t>(sendfileOffset_);
      ssize_t n = ::sendfile(socket.native_handle(), context_.imageFile->fd, &offset, sendfileLeft_);
      if (n > 0) {
        sendfileOffset_ += n;
        sendfileLeft_ -= static_cast<size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        socket.async_wait(asio::ip::tcp::socket::wait_write, [self = this->shared_from_this()](beast::error_code ec) {
          if (ec) return self->close();
          self->continueSendfile();
        });
        return;
      }
      return close();
    }
    setCork(false);  // pushes the last partial segment
    afterWrite({});
  }

  void setCork(bool on) {
    int value = on ? 1 : 0;
    ::setsockopt(lowest().socket().native_handle(), IPPROTO_TCP, TCP_CORK, &value, sizeof value);
  }

  std::int64_t sendfileOffset_ = 0;
  size_t sendfileLeft_ = 0;
#endif

  void close() {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    beast::error_code ignored;
    lowest().socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    lowest().close();
  }

  Stream stream_;
  const SessionContext& context_;
  RegistryMembership membership_;
  beast::flat_buffer buffer_{kHeaderLimit + kReadChunk};
  std::optional<http::request_parser<http::string_body>> parser_;
  Answer answer_;
  std::string dynamicHead_;
  std::string dateLine_;
  State state_ = State::WaitingForRequest;
  bool firstRequest_ = true;
  bool head_ = false;
  bool keepAlive_ = false;
  bool http10_ = false;
  bool shuttingDown_ = false;
};

}  // namespace

void runHttp1Session(beast::tcp_stream stream, const SessionContext& context) {
  std::make_shared<Http1Session<beast::tcp_stream>>(std::move(stream), context)->start();
}

void runHttp1Session(TlsStream stream, const SessionContext& context) {
  std::make_shared<Http1Session<TlsStream>>(std::move(stream), context)->start();
}

}  // namespace velkor
