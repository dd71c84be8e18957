// The server object: the IPv4 listener, worker threads (one io_context each,
// so a connection never migrates between cores) and graceful shutdown.
#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include "config.hpp"
#include "connection_registry.hpp"
#include "session_context.hpp"

namespace velkor {

class Listener;

class Server {
 public:
  Server(const PreparedSite& site, Timeouts timeouts, std::optional<ImageFile> imageFile = std::nullopt,
         std::string_view image = {}, unsigned workerThreads = 2);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  /// Opens the listener on host:port; returns the error text, empty on success.
  std::string listen(std::string_view host, int port);

  /// Loads the certificate chain and key; returns the error text, empty on success.
  std::string enableTls(const TlsFiles& files);

  /// Starts accepting and serving. A failure of the listener while serving
  /// is fatal ("server error: %v").
  void start();

  /// Closes the listener at once, closes idle connections and lets active
  /// ones finish until the deadline, then stops every thread.
  void shutdown(std::chrono::steady_clock::time_point deadline);

 private:
  void stopThreads();

  ConnectionRegistry registry_;  // outlives the io_contexts: sessions leave it when destroyed
  SessionContext context_;
  std::vector<std::unique_ptr<boost::asio::io_context>> contexts_;
  std::vector<std::thread> threads_;
  std::unique_ptr<boost::asio::ssl::context> tls_;
  std::shared_ptr<Listener> listener_;
  std::unique_ptr<boost::asio::ip::tcp::acceptor> acceptor_;
};

}  // namespace velkor
