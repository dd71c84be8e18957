#include "connection_registry.hpp"

#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velkor {

uint64_t ConnectionRegistry::add(std::weak_ptr<Connection> connection) {
  std::lock_guard lock(mutex_);
  if (shuttingDown_) return 0;
  uint64_t id = nextId_++;
  live_.emplace(id, std::move(connection));
  return id;
}

void ConnectionRegistry::remove(uint64_t id) {
  {
    std::lock_guard lock(mutex_);
    live_.erase(id);
    if (!live_.empty()) return;
    emptied_.notify_all();
  }
  // The last connection is gone: give the pages its buffers held back to the
  // system, or a burst of connections would leave the process large for good.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void ConnectionRegistry::shutdownAll() {
  // Locked only while collecting: a connection released here may run its
  // destructor, which calls remove().
  std::vector<std::shared_ptr<Connection>> connections;
  {
    std::lock_guard lock(mutex_);
    shuttingDown_ = true;
    for (auto& [id, weak] : live_)
      if (auto c = weak.lock()) connections.push_back(std::move(c));
  }
  for (auto& c : connections) c->beginShutdown();
}

bool ConnectionRegistry::waitUntilEmpty(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return emptied_.wait_until(lock, deadline, [&] { return live_.empty(); });
}

size_t ConnectionRegistry::size() {
  std::lock_guard lock(mutex_);
  return live_.size();
}

}  // namespace velkor
