// One HTTP/1.1 connection over any stream: Beast parses, the prepared heads
// and the image's bytes go out in one gather write. The stream's transport
// (time-outs, closing, sendfile) comes from StreamTransport, so the same code
// runs over TCP, TLS and, in the fuzzer, an in-memory stream.
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "connection_failure.hpp"
#include "http_date.hpp"
#include "request_framing.hpp"
#include "request_handler.hpp"
#include "response_headers.hpp"
#include "sendfile_writer.hpp"
#include "session_context.hpp"

namespace velkor::http1 {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

/// What the session needs from a stream beyond reading and writing.
template <class Stream>
struct StreamTransport;

template <>
struct StreamTransport<beast::tcp_stream> {
  static constexpr bool kTls = false;
  static constexpr bool kCloseNotify = false;
  static constexpr bool kSendfile = true;
  static void expiresAfter(beast::tcp_stream& s, std::chrono::milliseconds t) { s.expires_after(t); }
  static void expiresNever(beast::tcp_stream& s) { s.expires_never(); }
  static asio::ip::tcp::socket& socket(beast::tcp_stream& s) { return s.socket(); }
  static void close(beast::tcp_stream& s) {
    beast::error_code ignored;
    s.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    s.close();
  }
};

template <>
struct StreamTransport<TlsStream> {
  static constexpr bool kTls = true;
  static constexpr bool kCloseNotify = true;
  static constexpr bool kSendfile = false;
  static void expiresAfter(TlsStream& s, std::chrono::milliseconds t) { beast::get_lowest_layer(s).expires_after(t); }
  static void expiresNever(TlsStream& s) { beast::get_lowest_layer(s).expires_never(); }
  static void close(TlsStream& s) { StreamTransport<beast::tcp_stream>::close(beast::get_lowest_layer(s)); }
};

constexpr size_t kHeaderLimit = 64 * 1024;
// Small request bodies are read and dropped so the connection stays usable;
// larger ones end the connection after the answer.
constexpr size_t kDiscardedBodyLimit = 256 * 1024;
constexpr size_t kReadChunk = 8 * 1024;
// Bodies from this size on go out with sendfile(2) on plain connections.
constexpr size_t kSendfileThreshold = 32 * 1024;

template <class Body>
RequestFraming framingOf(const http::request<Body>& req) {
  RequestFraming f;
  f.version = req.version() < 11 ? 10 : 11;
  for (auto [it, end] = req.equal_range(http::field::host); it != end; ++it) f.hostValues.push_back(it->value());
  for (auto [it, end] = req.equal_range(http::field::transfer_encoding); it != end; ++it)
    f.transferEncodingValues.push_back(it->value());
  f.hasContentLength = req.count(http::field::content_length) > 0;
  return f;
}

template <class Stream, class Transport = StreamTransport<Stream>>
class Http1Session : public Connection, public std::enable_shared_from_this<Http1Session<Stream, Transport>> {
 public:
  Http1Session(Stream stream, const SessionContext& context) : stream_(std::move(stream)), context_(context) {}

  void start() {
    if (!membership_.join(context_.registry, this->weak_from_this())) return close();
    waitForRequest();
  }

  void beginShutdown() override {
    asio::post(stream_.get_executor(), [self = this->shared_from_this()] {
      self->shuttingDown_ = true;
      if (self->state_ == State::WaitingForRequest) self->orderlyClose();
    });
  }

 private:
  enum class State { WaitingForRequest, Reading, Writing, Closing, Closed };

  // Between requests: the idle time-out (the read-header one for a new
  // connection, counted from accept) runs until the first byte arrives.
  void waitForRequest() {
    if (shuttingDown_) return orderlyClose();
    if (buffer_.size() > 0) {  // a pipelined request is already here
      Transport::expiresAfter(stream_, context_.timeouts.readHeader);
      return readHeader();
    }
    state_ = State::WaitingForRequest;
    Transport::expiresAfter(stream_, firstRequest_ ? context_.timeouts.readHeader : context_.timeouts.idle);
    stream_.async_read_some(buffer_.prepare(kReadChunk),
                            [self = this->shared_from_this()](beast::error_code ec, size_t n) {
                              if (self->state_ != State::WaitingForRequest) return;  // closing
                              if (ec) return self->fail(ec, "read");
                              self->buffer_.commit(n);
                              if (!self->firstRequest_)
                                Transport::expiresAfter(self->stream_, self->context_.timeouts.readHeader);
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
                            [self = this->shared_from_this()](beast::error_code ec, size_t) { self->onHeader(ec); });
  }

  void onHeader(beast::error_code ec) {
    if (ec) return failRead(ec);
    Transport::expiresNever(stream_);  // no read or write time-out once the head is in
    auto& req = parser_->get();
    head_ = req.method() == http::verb::head && req.method_string() == "HEAD";
    http10_ = req.version() < 11;
    if (int status = framingRejection(framingOf(req))) {
      // The body's end is unknown: answer, close, and read nothing more.
      answer_ = plainError(status);
      keepAlive_ = false;
      return writeAnswer();
    }
    answer_ = routeRequest(context_.site, req.method_string(), req.target());
    keepAlive_ = req.keep_alive() && !answer_.closeConnection;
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
    http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec) self->keepAlive_ = false;
      self->writeAnswer();
    });
  }

  // A head that cannot be parsed gets the HTTP layer's own error answer; a
  // time-out or a closed connection just ends the connection.
  void failRead(beast::error_code ec) {
    bool malformed = ec.category() == beast::http::make_error_code(http::error::bad_target).category() &&
                     ec != http::error::end_of_stream && ec != http::error::partial_message;
    if (!malformed) return fail(ec, "read");
    answer_ = plainError(ec == http::error::header_limit ? 431 : 400);
    keepAlive_ = false;
    head_ = false;
    Transport::expiresNever(stream_);
    writeAnswer();
  }

  void writeAnswer() {
    state_ = State::Writing;
    std::string_view head;
    std::string_view body;
    if (answer_.file) {
      head = context_.site.headFor(*answer_.file, answer_.status).http1[Transport::kTls];
      body = answer_.file->file->content;
    } else {
      dynamicHead_ = renderHttp1Head(answer_.status, answerHeaders(answer_, context_.site.csp(), Transport::kTls));
      head = dynamicHead_;
      body = answer_.body;
    }
    if (head_) body = {};
    if (shuttingDown_) keepAlive_ = false;
    dateLine_.assign("Date: ").append(currentHttpDate()).append("\r\n");
    std::string_view tail = !keepAlive_ ? std::string_view("Connection: close\r\n\r\n")
                            : http10_   ? std::string_view("Connection: keep-alive\r\n\r\n")
                                        : std::string_view("\r\n");
    std::array<asio::const_buffer, 4> buffers{asio::buffer(head.data(), head.size()), asio::buffer(dateLine_),
                                              asio::buffer(tail.data(), tail.size()),
                                              asio::buffer(body.data(), body.size())};
#if defined(__linux__)
    if constexpr (Transport::kSendfile) {
      if (context_.imageFile && body.size() >= kSendfileThreshold) {
        return SendfileWriter::send(
            Transport::socket(stream_), *context_.imageFile, context_.image, buffers,
            [self = this->shared_from_this()](beast::error_code ec, const char* what) { self->afterWrite(ec, what); });
      }
    }
#endif
    asio::async_write(stream_, buffers, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      self->afterWrite(ec, "write");
    });
  }

  void afterWrite(beast::error_code ec, const char* what) {
    if (ec) return fail(ec, what);
    if (!keepAlive_ || shuttingDown_) return orderlyClose();
    parser_.reset();
    waitForRequest();
  }

  // The peer going away or a time-out is expected; anything else is logged.
  void fail(beast::error_code ec, const char* what) {
    if (!isExpectedConnectionEnd(ec)) logConnectionFailure(Transport::kTls ? "https" : "http", what, ec);
    close();
  }

  // Over TLS, close_notify first, so the peer can tell the end of the
  // answers from a truncation.
  void orderlyClose() {
    if (state_ == State::Closed || state_ == State::Closing) return;
    if constexpr (Transport::kCloseNotify) {
      state_ = State::Closing;
      sendCloseNotify(stream_, context_.timeouts.readHeader,
                      [self = this->shared_from_this()](beast::error_code) { self->close(); });
    } else {
      close();
    }
  }

  void close() {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    Transport::close(stream_);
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

}  // namespace velkor::http1
