#include "http2_session.hpp"

#include <nghttp2/nghttp2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "http_date.hpp"
#include "request_handler.hpp"
#include "response_headers.hpp"

namespace velkor {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

constexpr uint32_t kMaxConcurrentStreams = 250;
constexpr size_t kMaxRequestHeaderBytes = 64 * 1024;
// A DATA frame's 9-byte header plus this payload fill one 16 KiB TLS record
// (the TLS layer merges small leading buffers only up to a record's size).
constexpr size_t kFramePayloadForOneRecord = 16 * 1024 - 9;
// Output is handed to TLS in batches of about this size.
constexpr size_t kWriteBatch = 64 * 1024;

struct StreamState {
  std::string method;
  std::string path;
  size_t headerBytes = 0;
  Answer answer;
  std::string_view body;
  size_t sent = 0;
  std::vector<Header> dynamicFields;  // owns the values of a non-file answer
};

class Http2Session : public Connection, public std::enable_shared_from_this<Http2Session> {
 public:
  Http2Session(TlsStream stream, const SessionContext& context)
      : stream_(std::move(stream)), context_(context), idleTimer_(stream_.get_executor()) {}

  ~Http2Session() override {
    if (session_) nghttp2_session_del(session_);
  }

  void start() {
    if (!membership_.join(context_.registry, weak_from_this()) || !initSession()) return close();
    beast::get_lowest_layer(stream_).expires_never();
    armIdleTimer();
    flush();
    read();
  }

  void beginShutdown() override {
    asio::post(stream_.get_executor(), [self = shared_from_this()] {
      if (self->closed_ || self->shuttingDown_) return;
      self->shuttingDown_ = true;
      nghttp2_submit_goaway(self->session_, NGHTTP2_FLAG_NONE,
                            nghttp2_session_get_last_proc_stream_id(self->session_), NGHTTP2_NO_ERROR,
                            nullptr, 0);
      self->flush();
    });
  }

 private:
  // Registers every callback in one place. Contracts:
  //  begin_headers: a new request stream starts; allocate its state.
  //  header: one request field; keep :method and :path, bound the total size.
  //  frame_recv: a complete request head arrived; answer it.
  //  stream_close: the stream is finished; free its state.
  //  send_data: a DATA frame is due; queue its header and the image's bytes.
  bool initSession() {
    nghttp2_session_callbacks* callbacks = nullptr;
    if (nghttp2_session_callbacks_new(&callbacks) != 0) return false;
    nghttp2_session_callbacks_set_on_begin_headers_callback(callbacks, &onBeginHeaders);
    nghttp2_session_callbacks_set_on_header_callback(callbacks, &onHeader);
    nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &onFrameRecv);
    nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &onStreamClose);
    nghttp2_session_callbacks_set_send_data_callback(callbacks, &sendBody);
    int rv = nghttp2_session_server_new(&session_, callbacks, this);
    nghttp2_session_callbacks_del(callbacks);
    if (rv != 0) return false;
    nghttp2_settings_entry settings[] = {{NGHTTP2_SETTINGS_MAX_CONCURRENT_STREAMS, kMaxConcurrentStreams}};
    return nghttp2_submit_settings(session_, NGHTTP2_FLAG_NONE, settings, std::size(settings)) == 0;
  }

  static Http2Session& self(void* user) { return *static_cast<Http2Session*>(user); }

  static int onBeginHeaders(nghttp2_session*, const nghttp2_frame* frame, void* user) {
    if (frame->hd.type != NGHTTP2_HEADERS || frame->headers.cat != NGHTTP2_HCAT_REQUEST) return 0;
    Http2Session& s = self(user);
    s.streams_[frame->hd.stream_id];
    s.idleTimer_.cancel();
    return 0;
  }

  static int onHeader(nghttp2_session* session, const nghttp2_frame* frame, const uint8_t* name,
                      size_t nameLen, const uint8_t* value, size_t valueLen, uint8_t, void* user) {
    if (frame->hd.type != NGHTTP2_HEADERS || frame->headers.cat != NGHTTP2_HCAT_REQUEST) return 0;
    Http2Session& s = self(user);
    auto it = s.streams_.find(frame->hd.stream_id);
    if (it == s.streams_.end()) return 0;
    StreamState& st = it->second;
    st.headerBytes += nameLen + valueLen + 32;
    if (st.headerBytes > kMaxRequestHeaderBytes) {
      nghttp2_submit_rst_stream(session, NGHTTP2_FLAG_NONE, frame->hd.stream_id, NGHTTP2_REFUSED_STREAM);
      return NGHTTP2_ERR_TEMPORAL_CALLBACK_FAILURE;
    }
    std::string_view n(reinterpret_cast<const char*>(name), nameLen);
    std::string_view v(reinterpret_cast<const char*>(value), valueLen);
    if (n == ":method") st.method = v;
    else if (n == ":path") st.path = v;
    return 0;
  }

  static int onFrameRecv(nghttp2_session*, const nghttp2_frame* frame, void* user) {
    if (frame->hd.type != NGHTTP2_HEADERS || frame->headers.cat != NGHTTP2_HCAT_REQUEST) return 0;
    Http2Session& s = self(user);
    auto it = s.streams_.find(frame->hd.stream_id);
    if (it == s.streams_.end()) return 0;
    return s.answer(frame->hd.stream_id, it->second);
  }

  static int onStreamClose(nghttp2_session*, int32_t streamId, uint32_t, void* user) {
    Http2Session& s = self(user);
    s.streams_.erase(streamId);
    if (s.streams_.empty()) s.armIdleTimer();
    return 0;
  }

  // Bodies are not copied into nghttp2: the DATA frame's bytes are taken
  // straight from the image in sendBody.
  static ssize_t readBody(nghttp2_session*, int32_t, uint8_t*, size_t length, uint32_t* flags,
                          nghttp2_data_source* source, void*) {
    auto& st = *static_cast<StreamState*>(source->ptr);
    size_t n = std::min({length, kFramePayloadForOneRecord, st.body.size() - st.sent});
    *flags |= NGHTTP2_DATA_FLAG_NO_COPY;
    if (st.sent + n == st.body.size()) *flags |= NGHTTP2_DATA_FLAG_EOF;
    return static_cast<ssize_t>(n);
  }

  static int sendBody(nghttp2_session*, nghttp2_frame* frame, const uint8_t* framehd, size_t length,
                      nghttp2_data_source* source, void* user) {
    Http2Session& s = self(user);
    auto& st = *static_cast<StreamState*>(source->ptr);
    s.appendOwned(framehd, 9);
    if (frame->data.padlen > 0) {
      uint8_t padLength = static_cast<uint8_t>(frame->data.padlen - 1);
      s.appendOwned(&padLength, 1);
    }
    if (st.answer.file) {  // image bytes outlive the stream
      s.pieces_.push_back({st.body.data() + st.sent, length, false});
      s.pending_ += length;
    } else {  // the stream's own text dies with the stream: copy it
      s.appendOwned(reinterpret_cast<const uint8_t*>(st.body.data() + st.sent), length);
    }
    st.sent += length;
    if (frame->data.padlen > 1) {
      std::string zeros(frame->data.padlen - 1, '\0');
      s.appendOwned(reinterpret_cast<const uint8_t*>(zeros.data()), zeros.size());
    }
    return 0;
  }

  // Output is a list of pieces: bytes nghttp2 serialised (copied into
  // owned_) and body ranges of the image (referenced).
  struct Piece {
    const char* data;  // image bytes, or nullptr for owned_[offset, offset + size)
    size_t size;
    bool owned;
    size_t offset = 0;
  };

  void appendOwned(const uint8_t* data, size_t size) {
    if (!pieces_.empty() && pieces_.back().owned) {
      pieces_.back().size += size;
    } else {
      pieces_.push_back({nullptr, size, true, owned_.size()});
    }
    owned_.append(reinterpret_cast<const char*>(data), size);
    pending_ += size;
  }

  static nghttp2_nv field(std::string_view name, std::string_view value, uint8_t flags) {
    return {reinterpret_cast<uint8_t*>(const_cast<char*>(name.data())),
            reinterpret_cast<uint8_t*>(const_cast<char*>(value.data())), name.size(), value.size(), flags};
  }

  int answer(int32_t streamId, StreamState& st) {
    st.answer = routeRequest(context_.site, st.method, st.path);
    const HeaderList* fields;
    if (st.answer.file) {
      fields = &context_.site.headFor(*st.answer.file, st.answer.status).fields[true];
      st.body = st.answer.file->file->content;
    } else {
      st.dynamicFields = answerHeaders(st.answer, context_.site.csp(), true);
      for (Header& h : st.dynamicFields) h.name = lowerCaseHeaderName(h.name);
      fields = &st.dynamicFields;
      st.body = st.answer.body;
    }
    if (st.method == "HEAD") st.body = {};

    // The prepared fields live as long as the site; nghttp2 copies the rest.
    const uint8_t noCopy = st.answer.file ? NGHTTP2_NV_FLAG_NO_COPY_NAME | NGHTTP2_NV_FLAG_NO_COPY_VALUE
                                          : NGHTTP2_NV_FLAG_NONE;
    std::string status = std::to_string(st.answer.status);
    std::vector<nghttp2_nv> nva;
    nva.reserve(fields->size() + 2);
    nva.push_back(field(":status", status, NGHTTP2_NV_FLAG_NONE));
    for (const Header& h : *fields) nva.push_back(field(h.name, h.value, noCopy));
    std::string_view date = currentHttpDate();
    nva.push_back(field("date", date, NGHTTP2_NV_FLAG_NONE));

    nghttp2_data_provider provider{};
    provider.source.ptr = &st;
    provider.read_callback = &readBody;
    int rv = nghttp2_submit_response(session_, streamId, nva.data(), nva.size(),
                                     st.body.empty() ? nullptr : &provider);
    return rv == 0 ? 0 : NGHTTP2_ERR_CALLBACK_FAILURE;
  }

  void read() {
    stream_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](beast::error_code ec, size_t n) {
      if (ec || self->closed_) return self->close();
      ssize_t rv = nghttp2_session_mem_recv(self->session_, self->readBuffer_.data(), n);
      if (rv < 0) return self->close();
      self->flush();
      if (!self->closed_) self->read();
    });
  }

  // Sends what nghttp2 has queued, one batch at a time; closes once neither
  // side wants anything more (after GOAWAY, or a fatal protocol error).
  void flush() {
    if (writing_ || closed_) return;
    owned_.clear();
    pieces_.clear();
    pending_ = 0;
    while (pending_ < kWriteBatch) {
      const uint8_t* data = nullptr;
      ssize_t n = nghttp2_session_mem_send(session_, &data);
      if (n < 0) return close();
      if (n == 0) break;
      appendOwned(data, static_cast<size_t>(n));
    }
    if (pending_ == 0) {
      bool done = !nghttp2_session_want_read(session_) && !nghttp2_session_want_write(session_);
      if (done || (shuttingDown_ && streams_.empty())) close();
      return;
    }
    buffers_.clear();
    for (const Piece& p : pieces_)
      buffers_.push_back(p.owned ? asio::buffer(owned_.data() + p.offset, p.size) : asio::buffer(p.data, p.size));
    writing_ = true;
    asio::async_write(stream_, buffers_, [self = shared_from_this()](beast::error_code ec, size_t) {
      self->writing_ = false;
      if (ec) return self->close();
      self->flush();
    });
  }

  // RFC 9113 leaves idle handling to the server: a connection without open
  // streams for the idle time-out is closed with GOAWAY.
  void armIdleTimer() {
    idleTimer_.expires_after(context_.timeouts.idle);
    idleTimer_.async_wait([weak = weak_from_this()](beast::error_code ec) {
      auto self = weak.lock();
      if (ec || !self || self->closed_ || !self->streams_.empty()) return;
      self->shuttingDown_ = true;
      nghttp2_session_terminate_session(self->session_, NGHTTP2_NO_ERROR);
      self->flush();
    });
  }

  void close() {
    if (closed_) return;
    closed_ = true;
    idleTimer_.cancel();
    beast::error_code ignored;
    auto& lowest = beast::get_lowest_layer(stream_);
    lowest.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    lowest.close();
  }

  TlsStream stream_;
  const SessionContext& context_;
  RegistryMembership membership_;
  asio::steady_timer idleTimer_;
  nghttp2_session* session_ = nullptr;
  std::unordered_map<int32_t, StreamState> streams_;
  std::array<uint8_t, 16 * 1024> readBuffer_;
  std::string owned_;
  std::vector<Piece> pieces_;
  std::vector<asio::const_buffer> buffers_;
  size_t pending_ = 0;
  bool writing_ = false;
  bool closed_ = false;
  bool shuttingDown_ = false;
};

}  // namespace

void runHttp2Session(TlsStream stream, const SessionContext& context) {
  std::make_shared<Http2Session>(std::move(stream), context)->start();
}

}  // namespace velkor
