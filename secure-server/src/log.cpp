/*
 * Builds each log line in memory, newline included, and passes it to stderr in a single call;
 * fatal logs the same way before it ends the process.
 */
#include "log.hpp"

#include <cstdio>
#include <cstdlib>

namespace velkor {

std::string formatLogPrefix(const std::tm& local) {
  char buf[32];
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as "2024/01".
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d ", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return buf;
}

void logLine(std::string_view message) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  std::string line = formatLogPrefix(local);
  line.append(message);
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void fatal(std::string_view message) {
  logLine(message);
  std::_Exit(1);
}

}  // namespace velkor
