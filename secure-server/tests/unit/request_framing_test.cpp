/*
 * Checks two linked steps of request validation: whether a Host value is well formed, and whether
 * the version, Host lines and length information together allow the request to be read. The second
 * step gives an HTTP error status, or 0 when it has no objection.
 */
#include "request_framing.hpp"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(HostValue, Rfc3986HostAndPort) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"x", true},
      {"127.0.0.1:3000", true},
      {"localhost:", true},  // an empty port is allowed
      {"[::1]:443", true},
      {"[v1.fe80::a+en1]", true},
      {"ex%41mple.com", true},
      {"bad host/", false},
      {"a/b", false},
      {"a b", false},
      {"a:b:c", false},
      {"a:80x", false},
      {"[::1", false},
      {"[::1]x", false},
      {"[]", false},
      {"ex%4", false},
      {"ex%zz", false},
      {"a\\b", false},
      {"user@host", false},
      {"a\tb", false},
  };
  for (auto [value, valid] : cases) EXPECT_EQ(isValidHostValue(value), valid) << value;
}

TEST(FramingRejection, HostAndTransferCodings) {
  // Each string in hosts or codings stands for one header line, so {"gzip", "chunked"} is two
  // lines and {"gzip, chunked"} is one. The table expects the same 501 for both, because the lines
  // are joined into one list before judging. A last coding other than chunked gives 400; chunked
  // in last place with another coding before it gives 501.
  struct Case {
    int version;
    std::vector<std::string_view> hosts;
    std::vector<std::string_view> codings;
    bool contentLength;
    int status;
  };
  const Case cases[] = {
      {11, {"x"}, {}, false, 0},
      {11, {"x"}, {}, true, 0},
      {10, {}, {}, false, 0},  // 1.0 need not name a host
      {11, {}, {}, false, 400},
      {11, {"x", "x"}, {}, false, 400},
      {10, {"a", "b"}, {}, false, 400},
      {11, {"bad host/"}, {}, false, 400},
      {11, {"x"}, {"chunked"}, false, 0},
      {11, {"x"}, {"Chunked"}, false, 0},
      {11, {"x"}, {", chunked ,"}, false, 0},
      {11, {"x"}, {"gzip"}, false, 400},  // final coding not chunked
      {11, {"x"}, {"chunked, gzip"}, false, 400},
      {11, {"x"}, {"gzip, chunked"}, false, 501},    // a coding not understood
      {11, {"x"}, {"gzip", "chunked"}, false, 501},  // split over two lines
      {11, {"x"}, {"chunked", "chunked"}, false, 501},
      {11, {"x"}, {""}, false, 400},
      {11, {"x"}, {"chunked"}, true, 400},  // both lengths
      {10, {"x"}, {"chunked"}, false, 400},
  };
  for (const Case& c : cases) {
    RequestFraming f{c.version, c.hosts, c.codings, c.contentLength};
    // The label reads the first coding only when the list is not empty, since front() on an empty
    // vector is undefined.
    std::string where = "v" + std::to_string(c.version) + " hosts=" + std::to_string(c.hosts.size()) +
                        " te=" + (c.codings.empty() ? "" : std::string(c.codings.front())) +
                        (c.codings.size() > 1 ? ",..." : "") + (c.contentLength ? " +cl" : "");
    EXPECT_EQ(framingRejection(f), c.status) << where;
  }
}

}  // namespace
}  // namespace velkor
