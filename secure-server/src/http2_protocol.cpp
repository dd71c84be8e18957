#include "http2_protocol.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "http_date.hpp"
#include "request_handler.hpp"
#include "response_headers.hpp"

namespace velkor {
namespace {

constexpr uint32_t kMaxConcurrentStreams = 250;
constexpr size_t kMaxRequestHeaderBytes = 64 * 1024;
// A DATA frame's 9-byte header plus this payload fill one 16 KiB TLS record
// (the TLS layer merges small leading buffers only up to a record's size).
constexpr size_t kFramePayloadForOneRecord = 16 * 1024 - 9;

Http2Protocol& self(void* user) { return *static_cast<Http2Protocol*>(user); }

nghttp2_nv field(std::string_view name, std::string_view value, uint8_t flags) {
  return {reinterpret_cast<uint8_t*>(const_cast<char*>(name.data())),
          reinterpret_cast<uint8_t*>(const_cast<char*>(value.data())), name.size(), value.size(), flags};
}

bool isRequestHead(const nghttp2_frame* frame) {
  return frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST;
}

}  // namespace

// Registers every callback in one place. Contracts:
//  begin_frame: tracks whether a header block is open (for its time-out).
//  begin_headers: a new request stream starts; allocate its state.
//  header: one request field; keep :method and :path, bound the total size.
//  frame_recv: a complete request head arrived; answer it.
//  stream_close: the stream is finished; free its state.
//  send_data: a DATA frame is due; queue its header and the body's bytes.
Http2Protocol::Http2Protocol(const PreparedSite& site) : site_(site) {
  nghttp2_session_callbacks* callbacks = nullptr;
  if (nghttp2_session_callbacks_new(&callbacks) != 0) return;
  nghttp2_session_callbacks_set_on_begin_frame_callback(callbacks, &onBeginFrame);
  nghttp2_session_callbacks_set_on_begin_headers_callback(callbacks, &onBeginHeaders);
  nghttp2_session_callbacks_set_on_header_callback(callbacks, &onHeader);
  nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &onFrameRecv);
  nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &onStreamClose);
  nghttp2_session_callbacks_set_send_data_callback(callbacks, &sendBody);
  int rv = nghttp2_session_server_new(&session_, callbacks, this);
  nghttp2_session_callbacks_del(callbacks);
  if (rv != 0) {
    session_ = nullptr;
    return;
  }
  nghttp2_settings_entry settings[] = {{NGHTTP2_SETTINGS_MAX_CONCURRENT_STREAMS, kMaxConcurrentStreams}};
  if (nghttp2_submit_settings(session_, NGHTTP2_FLAG_NONE, settings, std::size(settings)) != 0) {
    nghttp2_session_del(session_);
    session_ = nullptr;
  }
}

Http2Protocol::~Http2Protocol() {
  if (session_) nghttp2_session_del(session_);
}

bool Http2Protocol::receive(const uint8_t* data, size_t size) {
  ssize_t rv = nghttp2_session_mem_recv(session_, data, size);
  return rv >= 0;
}

bool Http2Protocol::produce(Http2Output& out, size_t limit) {
  out_ = &out;
  limit_ = limit;
  bool ok = true;
  while (out.size() < limit) {
    const uint8_t* data = nullptr;
    ssize_t n = nghttp2_session_mem_send(session_, &data);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    out.appendCopy(data, static_cast<size_t>(n));
  }
  out_ = nullptr;
  return ok;
}

bool Http2Protocol::finished() const {
  return !nghttp2_session_want_read(session_) && !nghttp2_session_want_write(session_);
}

void Http2Protocol::goAway() {
  nghttp2_submit_goaway(session_, NGHTTP2_FLAG_NONE, nghttp2_session_get_last_proc_stream_id(session_),
                        NGHTTP2_NO_ERROR, nullptr, 0);
}

void Http2Protocol::terminate() { nghttp2_session_terminate_session(session_, NGHTTP2_NO_ERROR); }

int Http2Protocol::onBeginFrame(nghttp2_session*, const nghttp2_frame_hd* hd, void* user) {
  Http2Protocol& s = self(user);
  // A header block is HEADERS plus CONTINUATION frames up to END_HEADERS;
  // nothing else may come between them, so any other frame means it ended
  // (even one nghttp2 dropped without a frame_recv).
  if (hd->type == NGHTTP2_HEADERS || hd->type == NGHTTP2_CONTINUATION)
    s.headInProgress_ = true;
  else
    s.headInProgress_ = false;
  return 0;
}

int Http2Protocol::onBeginHeaders(nghttp2_session*, const nghttp2_frame* frame, void* user) {
  if (!isRequestHead(frame)) return 0;
  self(user).streams_[frame->hd.stream_id];
  return 0;
}

int Http2Protocol::onHeader(nghttp2_session* session, const nghttp2_frame* frame, const uint8_t* name, size_t nameLen,
                            const uint8_t* value, size_t valueLen, uint8_t, void* user) {
  if (!isRequestHead(frame)) return 0;
  Http2Protocol& s = self(user);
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
  if (n == ":method")
    st.method = v;
  else if (n == ":path")
    st.path = v;
  return 0;
}

int Http2Protocol::onFrameRecv(nghttp2_session*, const nghttp2_frame* frame, void* user) {
  Http2Protocol& s = self(user);
  if (frame->hd.type == NGHTTP2_HEADERS) s.headInProgress_ = false;  // the block is complete
  if (!isRequestHead(frame)) return 0;
  auto it = s.streams_.find(frame->hd.stream_id);
  if (it == s.streams_.end()) return 0;
  return s.answer(frame->hd.stream_id, it->second);
}

int Http2Protocol::onStreamClose(nghttp2_session*, int32_t streamId, uint32_t, void* user) {
  self(user).streams_.erase(streamId);
  return 0;
}

// Bodies are not copied into nghttp2: the DATA frame's bytes are taken
// straight from the answer in sendBody.
ssize_t Http2Protocol::readBody(nghttp2_session*, int32_t, uint8_t*, size_t length, uint32_t* flags,
                                nghttp2_data_source* source, void*) {
  auto& st = *static_cast<StreamState*>(source->ptr);
  size_t n = std::min({length, kFramePayloadForOneRecord, st.body.size() - st.sent});
  *flags |= NGHTTP2_DATA_FLAG_NO_COPY;
  if (st.sent + n == st.body.size()) *flags |= NGHTTP2_DATA_FLAG_EOF;
  return static_cast<ssize_t>(n);
}

int Http2Protocol::sendBody(nghttp2_session*, nghttp2_frame* frame, const uint8_t* framehd, size_t length,
                            nghttp2_data_source* source, void* user) {
  Http2Protocol& s = self(user);
  Http2Output& out = *s.out_;
  auto& st = *static_cast<StreamState*>(source->ptr);
  out.appendCopy(framehd, 9);
  if (frame->data.padlen > 0) {
    uint8_t padLength = static_cast<uint8_t>(frame->data.padlen - 1);
    out.appendCopy(&padLength, 1);
  }
  if (st.answer.file) {  // image bytes outlive the stream
    out.appendReference(st.body.data() + st.sent, length);
  } else {  // the stream's own text dies with the stream: copy it
    out.appendCopy(st.body.data() + st.sent, length);
  }
  st.sent += length;
  if (frame->data.padlen > 1) {
    std::string zeros(frame->data.padlen - 1, '\0');
    out.appendCopy(zeros.data(), zeros.size());
  }
  // A full batch ends this round: nghttp2 would otherwise queue every DATA
  // frame the windows allow (whole answers of many streams) in one go.
  return out.size() >= s.limit_ ? NGHTTP2_ERR_PAUSE : 0;
}

int Http2Protocol::answer(int32_t streamId, StreamState& st) {
  st.answer = routeRequest(site_, st.method, st.path);
  const HeaderList* fields;
  if (st.answer.file) {
    fields = &site_.headFor(*st.answer.file, st.answer.status).fields[true];
    st.body = st.answer.file->file->content;
  } else {
    st.dynamicFields = answerHeaders(st.answer, site_.csp(), true);
    for (Header& h : st.dynamicFields) h.name = lowerCaseHeaderName(h.name);
    fields = &st.dynamicFields;
    st.body = st.answer.body;
  }
  if (st.method == "HEAD") st.body = {};

  // The prepared fields live as long as the site; nghttp2 copies the rest.
  const uint8_t noCopy =
      st.answer.file ? NGHTTP2_NV_FLAG_NO_COPY_NAME | NGHTTP2_NV_FLAG_NO_COPY_VALUE : NGHTTP2_NV_FLAG_NONE;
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
  int rv = nghttp2_submit_response(session_, streamId, nva.data(), nva.size(), st.body.empty() ? nullptr : &provider);
  return rv == 0 ? 0 : NGHTTP2_ERR_CALLBACK_FAILURE;
}

}  // namespace velkor
