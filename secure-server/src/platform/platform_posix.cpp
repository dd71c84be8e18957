#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/platform.hpp"

extern char** environ;

namespace velkor::platform {
namespace {

sigset_t shutdownSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

#ifdef __APPLE__
constexpr const char* kBrowserLauncher = "open";
#else
constexpr const char* kBrowserLauncher = "xdg-open";
#endif

}  // namespace

void installShutdownSignals() {
  // Blocked in every thread (threads inherit the mask) and collected by
  // sigwait in the main thread; a write to a closed socket must not kill us.
  sigset_t set = shutdownSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

void waitForShutdownSignal() {
  sigset_t set = shutdownSignals();
  int received = 0;
  while (sigwait(&set, &received) != 0) {
  }
}

void shutdownFinished() {}

std::string openBrowser(const std::string& url) {
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The launcher gets default signal handling, not our blocked mask.
  sigset_t empty, defaults = shutdownSignals();
  sigemptyset(&empty);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &empty);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string program = kBrowserLauncher;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int rv = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (rv != 0) return std::string("exec: \"") + program + "\": " + std::strerror(rv);
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return {};
}

}  // namespace velkor::platform
