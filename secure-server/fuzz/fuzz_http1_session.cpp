// libFuzzer target over the HTTP/1.1 connection: the input is everything a
// peer sends on one connection (pipelined requests, bodies, framing errors),
// served by the real session over an in-memory stream. Checks: every answer
// is a complete HTTP/1.1 response, and nothing is answered after one that
// closes the connection, so a body can never be served as a request.
// (The in-memory stream's non-template parts come with Beast's own, asio_impl.cpp.)
#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_site.hpp"
#include "http1_connection.hpp"

namespace beast = boost::beast;
using MemoryStream = beast::test::stream;

template <>
struct velkor::http1::StreamTransport<MemoryStream> {
  static constexpr bool kTls = false;
  static constexpr bool kCloseNotify = false;
  static constexpr bool kSendfile = false;
  static void expiresAfter(MemoryStream&, std::chrono::milliseconds) {}
  static void expiresNever(MemoryStream&) {}
  static void close(MemoryStream& s) { s.close(); }
};

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Parses the server's output as consecutive responses. A HEAD answer names
// a length without the bytes, so the body is the named length when the
// next response (or the end) follows it, else empty.
void checkResponses(std::string_view out) {
  auto nextResponseAt = [&](size_t at) { return at == out.size() || out.substr(at).rfind("HTTP/1.1 ", 0) == 0; };
  while (!out.empty()) {
    beast::http::response_parser<beast::http::empty_body> head;
    head.skip(true);
    beast::error_code ec;
    size_t used = head.put(boost::asio::buffer(out.data(), out.size()), ec);
    check(!ec && head.is_header_done());
    auto& res = head.get();
    std::string lengthText(res[beast::http::field::content_length]);
    check(!lengthText.empty());
    size_t length = std::stoul(lengthText);
    out.remove_prefix(used);
    if (out.size() >= length && nextResponseAt(length))
      out.remove_prefix(length);
    else
      check(nextResponseAt(0));
    if (beast::iequals(res[beast::http::field::connection], "close")) check(out.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static velkor::ConnectionRegistry registry;
  boost::asio::io_context ioc;
  MemoryStream server(ioc), client(ioc);
  server.connect(client);
  server.append(std::string_view(reinterpret_cast<const char*>(data), size));
  client.close();  // the peer has sent everything: end of stream after the input
  velkor::SessionContext context{fuzzSite(), registry, velkor::Timeouts{}, std::nullopt, {}};
  std::make_shared<velkor::http1::Http1Session<MemoryStream>>(std::move(server), context)->start();
  ioc.run();
  checkResponses(client.str());
  return 0;
}
