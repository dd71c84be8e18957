// The HTTP/2 connection core driven without sockets: nghttp2's own client
// session encodes the requests and decodes the answers.
#include "http2_protocol.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fixture_site.hpp"

namespace velkor {
namespace {

// What the client has collected for one stream. A field name that arrives twice keeps only its
// last value.
struct Response {
  std::map<std::string, std::string> fields;
  std::string body;
  bool closed = false;
  uint32_t closeCode = 0;
};

// An in-memory HTTP/2 client. Requests are queued in the nghttp2 session, pending() takes out the
// bytes to send, and feeding the server's bytes to the session runs the callbacks that fill
// responses by stream id.
class Client {
 public:
  Client() {
    nghttp2_session_callbacks* cb = nullptr;
    nghttp2_session_callbacks_new(&cb);
    nghttp2_session_callbacks_set_on_header_callback(
        cb, [](nghttp2_session*, const nghttp2_frame* f, const uint8_t* n, size_t nl, const uint8_t* v, size_t vl,
               uint8_t, void* user) {
          // Indexing the map creates the entry when a stream's first field arrives, so no separate
          // set-up per stream is needed.
          static_cast<Client*>(user)->responses[f->hd.stream_id].fields[std::string((const char*)n, nl)] =
              std::string((const char*)v, vl);
          return 0;
        });
    nghttp2_session_callbacks_set_on_data_chunk_recv_callback(
        cb, [](nghttp2_session*, uint8_t, int32_t id, const uint8_t* data, size_t len, void* user) {
          static_cast<Client*>(user)->responses[id].body.append((const char*)data, len);
          return 0;
        });
    nghttp2_session_callbacks_set_on_stream_close_callback(cb,
                                                           [](nghttp2_session*, int32_t id, uint32_t code, void* user) {
                                                             auto& r = static_cast<Client*>(user)->responses[id];
                                                             r.closed = true;
                                                             r.closeCode = code;
                                                             return 0;
                                                           });
    nghttp2_session_callbacks_set_on_frame_recv_callback(cb, [](nghttp2_session*, const nghttp2_frame* f, void* user) {
      if (f->hd.type == NGHTTP2_GOAWAY) static_cast<Client*>(user)->goaway = true;
      return 0;
    });
    nghttp2_session_client_new(&session, cb, this);
    // The session keeps its own copy of the callbacks, so the table can go at once. The user
    // pointer passed above is this object, which must therefore stay at the same address while the
    // session lives.
    nghttp2_session_callbacks_del(cb);
    // The client's connection preface must include a SETTINGS frame, even an empty one, before any
    // request.
    nghttp2_submit_settings(session, NGHTTP2_FLAG_NONE, nullptr, 0);
  }
  ~Client() { nghttp2_session_del(session); }

  int32_t request(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::vector<nghttp2_nv> nva;
    for (auto& [n, v] : fields)
      nva.push_back({(uint8_t*)n.data(), (uint8_t*)v.data(), n.size(), v.size(), NGHTTP2_NV_FLAG_NONE});
    // Without a data provider the request has no body, so its HEADERS frame also ends the stream.
    // The result is the new stream id, which the tests use as the key into responses.
    return nghttp2_submit_request(session, nullptr, nva.data(), nva.size(), nullptr, nullptr);
  }

  int32_t get(const std::string& method, const std::string& path) {
    return request({{":method", method}, {":scheme", "https"}, {":authority", "x"}, {":path", path}});
  }

  std::string pending() {
    std::string out;
    const uint8_t* data;
    // Each call yields one chunk that is valid only until the next call, hence the copy. Zero
    // means nothing is left and a negative value is an error; both end the loop.
    while (ssize_t n = nghttp2_session_mem_send(session, &data)) {
      if (n < 0) break;
      out.append((const char*)data, n);
    }
    return out;
  }

  nghttp2_session* session = nullptr;
  std::map<int32_t, Response> responses;
  bool goaway = false;
};

// Calls produce() with a 64 KiB limit until a batch comes back empty, and joins the pieces in
// order. It returns a value, so it can use EXPECT but not ASSERT, which needs a void function.
std::string drain(Http2Protocol& server, size_t* pieces = nullptr) {
  std::string out;
  Http2Output batch;
  for (;;) {
    batch.clear();
    EXPECT_TRUE(server.produce(batch, 64 * 1024));
    if (batch.empty()) return out;
    if (pieces) *pieces += batch.pieceCount();
    batch.forEach([&](std::string_view piece) { out.append(piece); });
  }
}

// Exchanges bytes until neither side has anything more to send.
void converse(Client& client, Http2Protocol& server) {
  // Several rounds are needed when a body exceeds the flow-control window: the server stops, the
  // client's next pending() carries WINDOW_UPDATE frames, and the server goes on. The limit turns
  // an endless exchange into a failure.
  for (int round = 0; round < 1000; ++round) {
    std::string up = client.pending();
    if (!up.empty()) ASSERT_TRUE(server.receive((const uint8_t*)up.data(), up.size()));
    std::string down = drain(server);
    if (!down.empty())
      ASSERT_EQ(nghttp2_session_mem_recv(client.session, (const uint8_t*)down.data(), down.size()),
                (ssize_t)down.size());
    if (up.empty() && down.empty()) return;
  }
  FAIL() << "no quiet after 1000 rounds";
}

std::string stored(const char* name) { return std::string(fixtureSite().store().readSiteFile(name)->content); }

TEST(Http2Protocol, AnswersMatchTheRoutingAndTheStoredBytes) {
  Http2Protocol server(fixtureSite());
  Client client;
  const std::string app = "_next/static/chunks/pages/_app-9c8d7e6f5a4b3c2d.js";  // 100 KiB: flow control
  int32_t big = client.get("GET", "/" + app);
  int32_t page = client.get("GET", "/add");
  int32_t head = client.get("HEAD", "/add");
  int32_t missing = client.get("GET", "/nothing.js");
  converse(client, server);
  EXPECT_EQ(client.responses[big].fields[":status"], "200");
  EXPECT_EQ(client.responses[big].body, stored(app.c_str()));
  EXPECT_EQ(client.responses[page].body, stored("add/index.html"));
  EXPECT_EQ(client.responses[head].fields[":status"], "200");
  EXPECT_EQ(client.responses[head].body, "");
  // The date is left out because the two answers may be made in different seconds. The remaining
  // HEAD fields, content-length included, must equal those of GET.
  auto withoutDate = [](std::map<std::string, std::string> f) {
    f.erase("date");
    return f;
  };
  EXPECT_EQ(withoutDate(client.responses[head].fields), withoutDate(client.responses[page].fields));
  EXPECT_EQ(client.responses[missing].fields[":status"], "404");
  EXPECT_EQ(client.responses[missing].body, stored("404.html"));
  EXPECT_TRUE(server.idle());
}

TEST(Http2Protocol, MethodRulesComeBeforeTargetRules) {
  Http2Protocol server(fixtureSite());
  Client client;
  // A CONNECT request carries no :scheme or :path, so it has to be answered from the method alone,
  // before any path is looked at.
  int32_t connect = client.request({{":method", "CONNECT"}, {":authority", "example.com:443"}});
  int32_t post = client.get("POST", "//a/../b");
  converse(client, server);
  const Response& c = client.responses[connect];
  EXPECT_EQ(c.fields.at(":status"), "405");
  EXPECT_EQ(c.fields.at("allow"), "GET, HEAD");
  // This 405 is a bare answer: the security headers that setSecurityHeaders() adds are absent.
  EXPECT_EQ(c.fields.count("x-frame-options"), 0u);
  EXPECT_EQ(c.fields.at("content-length"), "0");
  // Other methods keep the multiplexer's redirect of unclean paths.
  EXPECT_EQ(client.responses[post].fields[":status"], "307");
}

TEST(Http2Protocol, HeadOfARedirectCarriesTheGetLength) {
  Http2Protocol server(fixtureSite());
  Client client;
  // The literal stands for two slashes, a backslash and a host name. A browser could take such a
  // target for another site, so the redirect must have a single leading slash and an encoded
  // backslash, which keeps it on this one.
  int32_t get = client.get("GET", "//\\evil.example");
  int32_t head = client.get("HEAD", "//\\evil.example");
  converse(client, server);
  const Response& g = client.responses[get];
  const Response& h = client.responses[head];
  EXPECT_EQ(g.fields.at("location"), "/%5Cevil.example");
  EXPECT_EQ(g.fields.at("content-length"), std::to_string(g.body.size()));
  EXPECT_EQ(h.fields.at("content-length"), std::to_string(g.body.size()));
  EXPECT_EQ(h.fields.at("location"), "/%5Cevil.example");
  EXPECT_EQ(h.body, "");
}

// Raw frames, for what a well-behaved client never sends.
std::string frame(uint8_t type, uint8_t flags, uint32_t stream, const std::string& payload) {
  // Builds the 9-byte frame header by hand: 24-bit length, type, flags and stream id, high byte
  // first. A payload of 16384 bytes, for example, gives the length bytes 00 40 00. Nothing is
  // validated, so the tests can form illegal sequences.
  std::string f;
  uint32_t len = payload.size();
  f += char(len >> 16), f += char(len >> 8), f += char(len);
  f += char(type), f += char(flags);
  f += char(stream >> 24), f += char(stream >> 16), f += char(stream >> 8), f += char(stream);
  return f + payload;
}

std::string headerBlock(const std::vector<std::pair<std::string, std::string>>& fields) {
  nghttp2_hd_deflater* deflater = nullptr;
  // A new deflater for each block means the block never refers to table entries from an earlier
  // one, so it can be sent on any connection.
  nghttp2_hd_deflate_new(&deflater, 4096);
  std::vector<nghttp2_nv> nva;
  for (auto& [n, v] : fields)
    nva.push_back({(uint8_t*)n.data(), (uint8_t*)v.data(), n.size(), v.size(), NGHTTP2_NV_FLAG_NONE});
  std::string block(nghttp2_hd_deflate_bound(deflater, nva.data(), nva.size()), '\0');
  ssize_t n = nghttp2_hd_deflate_hd(deflater, (uint8_t*)block.data(), block.size(), nva.data(), nva.size());
  nghttp2_hd_deflate_del(deflater);
  // The buffer was sized for the worst case; this cuts it to the bytes actually written.
  block.resize(n);
  return block;
}

// The client's opening bytes, the fixed magic string and an empty SETTINGS frame, which must come
// before any raw frame fed to a server.
const std::string kPreface = std::string(NGHTTP2_CLIENT_MAGIC) + frame(NGHTTP2_SETTINGS, 0, 0, "");

bool feed(Http2Protocol& server, const std::string& bytes) {
  return server.receive((const uint8_t*)bytes.data(), bytes.size());
}

TEST(Http2Protocol, AHeadIsInProgressUntilItsBlockEnds) {
  Http2Protocol server(fixtureSite());
  std::string block = headerBlock({{":method", "GET"}, {":scheme", "https"}, {":authority", "x"}, {":path", "/add"}});
  ASSERT_TRUE(feed(server, kPreface));
  EXPECT_FALSE(server.headInProgress());
  // END_STREAM is set but END_HEADERS is not: the request will have no body, yet its header block
  // is still open and only CONTINUATION frames may follow.
  ASSERT_TRUE(feed(server, frame(NGHTTP2_HEADERS, NGHTTP2_FLAG_END_STREAM, 1, block.substr(0, 3))));
  EXPECT_TRUE(server.headInProgress());
  ASSERT_TRUE(feed(server, frame(NGHTTP2_CONTINUATION, 0, 1, block.substr(3, 2))));
  EXPECT_TRUE(server.headInProgress());
  std::string last = frame(NGHTTP2_CONTINUATION, NGHTTP2_FLAG_END_HEADERS, 1, block.substr(5));
  // Seven bytes do not even complete the 9-byte frame header, so the server has to remember a
  // partial frame between calls.
  ASSERT_TRUE(feed(server, last.substr(0, 7)));  // a frame cut in the middle
  EXPECT_TRUE(server.headInProgress());
  ASSERT_TRUE(feed(server, last.substr(7)));
  EXPECT_FALSE(server.headInProgress());
  // The search runs over raw frames, so it succeeds only if the page's body arrives unbroken
  // within one DATA frame.
  EXPECT_NE(drain(server).find(stored("add/index.html")), std::string::npos);
}

TEST(Http2Protocol, FaultsEndTheStreamOrTheConnectionNeverTheProcess) {
  std::string block = headerBlock({{":method", "GET"}, {":scheme", "https"}, {":authority", "x"}, {":path", "/"}});
  struct Case {
    const char* what;
    std::string bytes;
    bool connectionSurvives;
  };
  // Errors in framing, header compression or the connection window affect shared state and must
  // end the connection. A reset or a malformed request concerns one stream, so the others must go
  // on. Payloads containing zero bytes are given an explicit length, since a plain literal would
  // stop at the first zero.
  const Case cases[] = {
      {"DATA on an idle stream", frame(NGHTTP2_DATA, 0, 1, "x"), false},
      {"CONTINUATION without HEADERS", frame(NGHTTP2_CONTINUATION, NGHTTP2_FLAG_END_HEADERS, 1, block), false},
      {"another frame inside a header block",
       frame(NGHTTP2_HEADERS, 0, 1, block) + frame(NGHTTP2_PING, 0, 0, std::string(8, '\0')), false},
      {"a broken HPACK block",
       frame(NGHTTP2_HEADERS, NGHTTP2_FLAG_END_HEADERS | NGHTTP2_FLAG_END_STREAM, 1, "\xff\xff\xff\xff"), false},
      {"a window overflow", frame(NGHTTP2_WINDOW_UPDATE, 0, 0, std::string("\x7f\xff\xff\xff", 4)), false},
      {"a reset of a stream in flight",
       frame(NGHTTP2_HEADERS, NGHTTP2_FLAG_END_HEADERS | NGHTTP2_FLAG_END_STREAM, 1, block) +
           frame(NGHTTP2_RST_STREAM, 0, 1, std::string("\0\0\0\x08", 4)),
       true},
      {"a request without :path",
       frame(NGHTTP2_HEADERS, NGHTTP2_FLAG_END_HEADERS | NGHTTP2_FLAG_END_STREAM, 1,
             headerBlock({{":method", "GET"}, {":scheme", "https"}})),
       true},
  };
  for (const Case& c : cases) {
    Http2Protocol server(fixtureSite());
    ASSERT_TRUE(feed(server, kPreface)) << c.what;
    bool ok = feed(server, c.bytes);
    drain(server);
    // A fault can show in two ways: receive() returns false, or the session is finished once its
    // last output has been drained. Either counts as closed.
    bool open = ok && !server.finished();
    EXPECT_EQ(open, c.connectionSurvives) << c.what;
    if (!open) continue;
    // The connection still answers the next request.
    std::string next = headerBlock({{":method", "GET"}, {":scheme", "https"}, {":authority", "x"}, {":path", "/add"}});
    // Stream 1 has been used by the case itself, and client stream ids must be odd and increasing,
    // so the follow-up takes 3.
    ASSERT_TRUE(feed(server, frame(NGHTTP2_HEADERS, NGHTTP2_FLAG_END_HEADERS | NGHTTP2_FLAG_END_STREAM, 3, next)))
        << c.what;
    EXPECT_NE(drain(server).find(stored("add/index.html")), std::string::npos) << c.what;
  }
}

TEST(Http2Output, CopiesMergeAndBodiesAreReferencedNotCopied) {
  Http2Output out;
  std::string_view image = fixtureSite().store().readSiteFile("index.html")->content;
  std::string scratch = "ab";
  out.appendCopy(scratch.data(), 2);
  scratch = "cd";  // the copy must not see later changes
  // This copy directly follows another, so the two merge into "abef". The reference after it
  // closes that piece, and "gh" therefore starts a new one: three pieces, with 6 copied bytes in
  // all.
  out.appendCopy("ef", 2);
  out.appendReference(image.data(), image.size());
  out.appendCopy("gh", 2);
  out.appendReference(image.data(), 0);  // empty pieces are dropped
  EXPECT_EQ(out.pieceCount(), 3u);
  EXPECT_EQ(out.size(), 6 + image.size());
  std::vector<std::string_view> pieces;
  out.forEach([&](std::string_view p) { pieces.push_back(p); });
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], "abef");
  EXPECT_EQ(pieces[1].data(), image.data());  // the image itself, no copy
  EXPECT_EQ(pieces[2], "gh");
  out.clear();
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(out.pieceCount(), 0u);
}

TEST(Http2Protocol, LargeBodiesReferenceTheImage) {
  Http2Protocol server(fixtureSite());
  Client client;
  client.get("GET", "/_next/static/chunks/pages/_app-9c8d7e6f5a4b3c2d.js");
  std::string up = client.pending();
  ASSERT_TRUE(server.receive((const uint8_t*)up.data(), up.size()));
  Http2Output batch;
  ASSERT_TRUE(server.produce(batch, 64 * 1024));
  const std::string_view image = embeddedSiteImage();
  size_t referenced = 0;
  batch.forEach([&](std::string_view p) {
    // Counts only pieces that lie wholly inside the embedded image. Frame headers and copied bytes
    // live elsewhere and do not add to the sum.
    if (p.data() >= image.data() && p.data() + p.size() <= image.data() + image.size()) referenced += p.size();
  });
  // The bound is 3 times 16375, or 49125 bytes. That is below both the 65535-byte default window
  // and the 64 KiB batch limit, so neither can hold the server back before it is reached.
  EXPECT_GE(referenced, 3u * (16 * 1024 - 9));  // the first window's DATA frames point into the image
}

TEST(Http2Protocol, ABatchEndsNearItsLimitAndTheRestFollows) {
  Http2Protocol server(fixtureSite());
  Client client;
  // Windows wide enough for every answer at once: only the batch limit stops the output.
  nghttp2_settings_entry window{NGHTTP2_SETTINGS_INITIAL_WINDOW_SIZE, 1 << 30};
  nghttp2_submit_settings(client.session, NGHTTP2_FLAG_NONE, &window, 1);
  // SETTINGS changes only the windows of streams. The connection's own window starts at 65535 and
  // grows only by WINDOW_UPDATE, so this increment brings it to exactly 1 << 30.
  nghttp2_submit_window_update(client.session, NGHTTP2_FLAG_NONE, 0, (1 << 30) - 65535);
  const char* name = "/_next/static/chunks/pages/_app-9c8d7e6f5a4b3c2d.js";
  std::vector<int32_t> streams;
  for (int i = 0; i < 4; ++i) streams.push_back(client.get("GET", name));
  std::string up = client.pending();
  ASSERT_TRUE(server.receive((const uint8_t*)up.data(), up.size()));
  constexpr size_t kLimit = 20 * 1024;
  std::string down;
  for (int round = 0; round < 100; ++round) {
    Http2Output batch;
    ASSERT_TRUE(server.produce(batch, kLimit));
    if (batch.empty()) break;
    // With a limit of 20480 bytes, a batch must stay under 20480 + 16384 + 9 = 36873.
    EXPECT_LT(batch.size(), kLimit + 16 * 1024 + 9);  // at most one DATA frame past the limit
    batch.forEach([&](std::string_view piece) { down.append(piece); });
  }
  // The batches are joined and decoded in one go, so a frame lost or repeated at a batch boundary
  // would show up here or in the bodies below.
  ASSERT_EQ(nghttp2_session_mem_recv(client.session, (const uint8_t*)down.data(), down.size()), (ssize_t)down.size());
  // Adding 1 skips the leading slash, because stored names have none.
  for (int32_t id : streams) EXPECT_EQ(client.responses[id].body, stored(name + 1)) << id;
}

}  // namespace
}  // namespace velkor
