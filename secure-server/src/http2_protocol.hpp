// One HTTP/2 connection's protocol state without any socket: bytes in,
// answers routed, frames out. The socket adapter (http2_session) and the
// tests and fuzzer drive the same object.
#pragma once
#include <nghttp2/nghttp2.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "answer.hpp"
#include "header_policy.hpp"
#include "http2_output.hpp"
#include "prepared_site.hpp"

namespace velkor {

class Http2Protocol {
 public:
  explicit Http2Protocol(const PreparedSite& site);
  ~Http2Protocol();
  Http2Protocol(const Http2Protocol&) = delete;
  Http2Protocol& operator=(const Http2Protocol&) = delete;

  /// False when nghttp2 could not be set up; the connection then closes.
  bool valid() const { return session_ != nullptr; }

  /// Feeds bytes from the peer; false on an error that ends the connection.
  bool receive(const uint8_t* data, size_t size);

  /// Serialises what is due, stopping once about `limit` bytes are ready.
  /// False on an error that ends the connection.
  bool produce(Http2Output& out, size_t limit);

  /// Neither side has anything more to say (after GOAWAY, or a fatal error).
  bool finished() const;

  /// No request stream is open.
  bool idle() const { return streams_.empty(); }

  /// A request head has begun and not yet ended (HEADERS without
  /// END_HEADERS, or its CONTINUATION frames still due).
  bool headInProgress() const { return headInProgress_; }

  /// GOAWAY naming the last stream taken; open streams finish.
  void goAway();
  /// GOAWAY, and nothing more is read or answered.
  void terminate();

 private:
  struct StreamState {
    std::string method;
    std::string path;
    size_t headerBytes = 0;
    Answer answer;
    std::string_view body;
    size_t sent = 0;
    std::vector<Header> dynamicFields;  // owns the values of a non-file answer
  };

  static int onBeginFrame(nghttp2_session*, const nghttp2_frame_hd* hd, void* user);
  static int onBeginHeaders(nghttp2_session*, const nghttp2_frame* frame, void* user);
  static int onHeader(nghttp2_session* session, const nghttp2_frame* frame, const uint8_t* name, size_t nameLen,
                      const uint8_t* value, size_t valueLen, uint8_t, void* user);
  static int onFrameRecv(nghttp2_session*, const nghttp2_frame* frame, void* user);
  static int onStreamClose(nghttp2_session*, int32_t streamId, uint32_t, void* user);
  static ssize_t readBody(nghttp2_session*, int32_t, uint8_t*, size_t length, uint32_t* flags,
                          nghttp2_data_source* source, void*);
  static int sendBody(nghttp2_session*, nghttp2_frame* frame, const uint8_t* framehd, size_t length,
                      nghttp2_data_source* source, void* user);

  int answer(int32_t streamId, StreamState& st);

  const PreparedSite& site_;
  nghttp2_session* session_ = nullptr;
  std::unordered_map<int32_t, StreamState> streams_;
  Http2Output* out_ = nullptr;  // the batch being filled during produce()
  size_t limit_ = 0;            // ... and the size at which it is full
  bool headInProgress_ = false;
};

}  // namespace velkor
