// The Date header value (RFC 9110 §5.6.7 IMF-fixdate), formatted at most once
// per second per thread.
#pragma once
#include <ctime>
#include <string>
#include <string_view>

namespace velkor {

/// "Sun, 06 Nov 1994 08:49:37 GMT".
std::string formatHttpDate(std::time_t utc);

/// The current date; the view stays valid until this thread's next call.
std::string_view currentHttpDate();

}  // namespace velkor
