#include "timeouts.hpp"

#ifdef VELKOR_TEST_TIMEOUTS
#include <cstdlib>
#endif

namespace velkor {

#ifdef VELKOR_TEST_TIMEOUTS
namespace {
// A value that is not a positive number of milliseconds keeps the default.
void overrideFromEnv(const char* name, std::chrono::milliseconds& value) {
  const char* text = std::getenv(name);
  if (!text) return;
  char* end = nullptr;
  long ms = std::strtol(text, &end, 10);
  if (end != text && *end == '\0' && ms > 0) value = std::chrono::milliseconds(ms);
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
