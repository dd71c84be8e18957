#include "timeouts.hpp"

#ifdef VELKOR_TEST_TIMEOUTS
#include <cstdlib>
#include <string>
#endif

namespace velkor {

#ifdef VELKOR_TEST_TIMEOUTS
namespace {
void overrideFromEnv(const char* name, std::chrono::milliseconds& value) {
  if (const char* text = std::getenv(name)) value = std::chrono::milliseconds(std::stol(text));
}
}  // namespace
#endif

Timeouts serverTimeouts() {
  Timeouts t;
#ifdef VELKOR_TEST_TIMEOUTS
  // Test-only binary: the suite cannot wait 30 s per idle check.
  overrideFromEnv("VELKOR_TEST_READ_HEADER_MS", t.readHeader);
  overrideFromEnv("VELKOR_TEST_IDLE_MS", t.idle);
  overrideFromEnv("VELKOR_TEST_SHUTDOWN_GRACE_MS", t.shutdownGrace);
#endif
  return t;
}

}  // namespace velkor
