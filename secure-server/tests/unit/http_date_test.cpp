/*
 * Checks the date text at four fixed times, then the current-time variant against that same
 * formatter, so the fixed cases vouch for both.
 */
#include "http_date.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

namespace velkor {
namespace {

TEST(HttpDate, ImfFixdate) {
  const std::pair<std::time_t, const char*> cases[] = {
      {0, "Thu, 01 Jan 1970 00:00:00 GMT"},
      {784111777, "Sun, 06 Nov 1994 08:49:37 GMT"},  // RFC 9110's own example
      {951782400, "Tue, 29 Feb 2000 00:00:00 GMT"},
      {4102444799, "Thu, 31 Dec 2099 23:59:59 GMT"},
  };
  for (auto [t, text] : cases) EXPECT_EQ(formatHttpDate(t), text) << t;
}

TEST(HttpDate, CurrentDateIsNowInTheSameFormat) {
  std::time_t before = std::time(nullptr);
  std::string now(currentHttpDate());
  std::time_t after = std::time(nullptr);
  // The clock may tick during the call, so the text may match the second read before it or the one
  // after.
  EXPECT_TRUE(now == formatHttpDate(before) || now == formatHttpDate(after)) << now;
  EXPECT_TRUE(std::regex_match(now, std::regex(R"([A-Z][a-z]{2}, \d{2} [A-Z][a-z]{2} \d{4} \d{2}:\d{2}:\d{2} GMT)")));
}

}  // namespace
}  // namespace velkor
