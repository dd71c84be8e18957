/*
 * Checks how answers become headers and how headers become HTTP/1 text. Error and redirect answers
 * are built without a site, so their exact header lists and order can be compared.
 */
#include "response_headers.hpp"

#include <gtest/gtest.h>

#include "request_handler.hpp"

namespace velkor {
namespace {

TEST(ResponseHeaders, Http1HeadIsCanonicalAndCrlfTerminated) {
  // The lowercase name must come out in canonical case. The head ends after its last field without
  // the blank line, so whoever sends it must still add that.
  HeaderList headers{{"x-dns-prefetch-control", "off"}, {"Content-Length", "0"}};
  EXPECT_EQ(renderHttp1Head(405, headers),
            "HTTP/1.1 405 Method Not Allowed\r\nX-Dns-Prefetch-Control: off\r\nContent-Length: 0\r\n");
}

TEST(ResponseHeaders, ReasonPhrases) {
  const std::pair<int, const char*> cases[] = {
      {200, "OK"},
      {307, "Temporary Redirect"},
      {400, "Bad Request"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {431, "Request Header Fields Too Large"},
      {501, "Not Implemented"},
  };
  for (auto [status, phrase] : cases) EXPECT_EQ(reasonPhrase(status), phrase) << status;
}

TEST(ResponseHeaders, PlainErrorsAndRedirectsCarryTheirBodyLength) {
  for (int status : {400, 431, 501}) {
    Answer a = plainError(status);
    HeaderList h = answerHeaders(a, "csp", false);
    ASSERT_EQ(h.size(), 2u) << status;
    EXPECT_EQ(h[0].name + ": " + h[0].value, "Content-Type: text/plain; charset=utf-8");
    EXPECT_EQ(h[1].name + ": " + h[1].value, "Content-Length: " + std::to_string(a.body.size()));
    // For 400 the body is "400 Bad Request", 15 bytes, so the length header above must read 15.
    EXPECT_EQ(a.body, std::to_string(status) + " " + std::string(reasonPhrase(status)));
    EXPECT_TRUE(a.closeConnection);
  }
  Answer redirect;
  redirect.status = 307;
  redirect.location = "/add";
  redirect.body = "note";
  HeaderList h = answerHeaders(redirect, "csp", true);
  // TLS and a policy are passed in, yet only two headers may result: redirects get no security
  // headers, and an empty content type adds no field.
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].name + ": " + h[0].value, "Location: /add");
  EXPECT_EQ(h[1].name + ": " + h[1].value, "Content-Length: 4");
}

}  // namespace
}  // namespace velkor
