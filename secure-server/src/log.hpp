// Console log: one line per message on standard error, prefixed with the
// local date and time.
#pragma once
#include <ctime>
#include <string>
#include <string_view>

namespace velkor {

/// "YYYY/MM/DD HH:MM:SS " for the given local time.
std::string formatLogPrefix(const std::tm& local);

/// Writes the prefixed message as one line, in one write, so lines from
/// different threads never interleave.
void logLine(std::string_view message);

/// Logs the message and ends the process with status 1 at once, without
/// running any shutdown.
[[noreturn]] void fatal(std::string_view message);

}  // namespace velkor
