// libFuzzer target over the HTTP/2 connection core: the input is the peer's
// byte stream after the connection preface (frames, HPACK blocks,
// CONTINUATION, flow control, resets), fed in pieces whose sizes the input
// chooses. Every answer must be produced without a sanitizer report, and
// the output must always be whole frames.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_site.hpp"
#include "http2_protocol.hpp"

using namespace velkor;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Frames are 9 bytes of header plus the length it names.
void checkWholeFrames(const std::string& out) {
  size_t at = 0;
  while (at < out.size()) {
    check(out.size() - at >= 9);
    size_t length = (uint8_t(out[at]) << 16) | (uint8_t(out[at + 1]) << 8) | uint8_t(out[at + 2]);
    check(length <= 16384);
    at += 9 + length;
  }
  check(at == out.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string preface = std::string(NGHTTP2_CLIENT_MAGIC) + std::string("\0\0\0\x04\0\0\0\0\0", 9);
  Http2Protocol server(fuzzSite());
  check(server.valid());
  check(server.receive(reinterpret_cast<const uint8_t*>(preface.data()), preface.size()));
  std::string out;
  Http2Output batch;
  size_t at = 0;
  // The first byte of each piece says how many bytes follow in it.
  while (at < size) {
    size_t piece = std::min<size_t>(size - at - 1, data[at] ? data[at] : 256);
    ++at;
    bool ok = server.receive(data + at, piece);
    at += piece;
    for (int i = 0; i < 64; ++i) {
      batch.clear();
      if (!server.produce(batch, 64 * 1024) || batch.empty()) break;
      batch.forEach([&](std::string_view p) { out.append(p); });
    }
    if (!ok || server.finished()) break;
  }
  checkWholeFrames(out);
  return 0;
}
