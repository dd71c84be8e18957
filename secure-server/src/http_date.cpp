/*
 * Formats UTC time as HTTP date text and caches the last result per thread, so the cache needs no
 * lock.
 */
#include "http_date.hpp"

#include <cstdio>

namespace velkor {

std::string formatHttpDate(std::time_t utc) {
  // Fixed English names, since strftime's would follow the locale; tm_wday 0 is Sunday.
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm t{};
#ifdef _WIN32
  gmtime_s(&t, &utc);
#else
  gmtime_r(&utc, &t);
#endif
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[t.tm_wday], t.tm_mday, kMonths[t.tm_mon],
                t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::string_view currentHttpDate() {
  thread_local std::time_t cachedSecond = -1;
  thread_local std::string cached;
  std::time_t now = std::time(nullptr);
  // Inequality, not less-than, so a clock set back also reformats.
  if (now != cachedSecond) {
    cached = formatHttpDate(now);
    cachedSecond = now;
  }
  return cached;
}

}  // namespace velkor
