// Live connections, so that shutdown can reach them from the main thread.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace velkor {

/// A connection that can be asked to wind down. beginShutdown may be called
/// from any thread; implementations hop to their own executor.
class Connection {
 public:
  virtual ~Connection() = default;
  /// Idle connections close at once; busy ones finish the current answer.
  virtual void beginShutdown() = 0;
};

class ConnectionRegistry {
 public:
  /// Registers a connection; returns its id, or 0 when shutdown has begun
  /// (the caller then closes at once).
  uint64_t add(std::weak_ptr<Connection> connection);
  void remove(uint64_t id);

  /// Asks every live connection to wind down; later add() calls return 0.
  void shutdownAll();

  /// Waits until no connection is left or the deadline passes; true if none is left.
  bool waitUntilEmpty(std::chrono::steady_clock::time_point deadline);

  size_t size();

 private:
  std::mutex mutex_;
  std::condition_variable emptied_;
  std::unordered_map<uint64_t, std::weak_ptr<Connection>> live_;
  uint64_t nextId_ = 1;
  bool shuttingDown_ = false;
};

/// Removes its connection from the registry when the connection dies.
class RegistryMembership {
 public:
  RegistryMembership() = default;
  RegistryMembership(const RegistryMembership&) = delete;
  RegistryMembership& operator=(const RegistryMembership&) = delete;
  ~RegistryMembership() {
    if (registry_ && id_) registry_->remove(id_);
  }
  /// False when the server is already shutting down.
  bool join(ConnectionRegistry& registry, std::weak_ptr<Connection> connection) {
    registry_ = &registry;
    id_ = registry.add(std::move(connection));
    return id_ != 0;
  }

 private:
  ConnectionRegistry* registry_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace velkor
