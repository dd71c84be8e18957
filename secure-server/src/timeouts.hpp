// Connection time-outs. The shipped program uses fixed values; only the
// test-only build (VELKOR_TEST_TIMEOUTS) lets the test suite shorten them.
#pragma once
#include <chrono>

namespace velkor {

struct Timeouts {
  std::chrono::milliseconds readHeader{5000};  ///< whole request head, also the TLS handshake
  std::chrono::milliseconds idle{30000};       ///< between requests on a kept-alive connection
  std::chrono::milliseconds shutdownGrace{5000};
};

Timeouts serverTimeouts();

}  // namespace velkor
