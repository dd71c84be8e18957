/*
 * Owns the listening socket, one io_context and thread per worker, and the shutdown sequence.
 * listen must succeed before start, which dereferences the acceptor, and enableTls must come
 * before it too, as start passes on the TLS context it finds.
 */
#include "server.hpp"

#include <future>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>

#include "listener.hpp"
#include "tls_context.hpp"

namespace velkor {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {
using WorkGuard = asio::executor_work_guard<asio::io_context::executor_type>;
}

Server::Server(const PreparedSite& site, Timeouts timeouts, std::optional<ImageFile> imageFile, std::string_view image,
               unsigned workerThreads)
    : context_{site, registry_, timeouts, imageFile, image} {
  // At least one context is created even for 0 workers, since the acceptor lives on contexts_[0].
  // The hint 1 says that a single thread runs each.
  for (unsigned i = 0; i < std::max(1u, workerThreads); ++i) contexts_.push_back(std::make_unique<asio::io_context>(1));
}

Server::~Server() { stopThreads(); }

std::string Server::listen(std::string_view host, int port) {
  boost::system::error_code ec;
  // Accepts a numeric IPv4 address only; a host name is not resolved and gives an error.
  auto address = asio::ip::make_address_v4(std::string(host), ec);
  if (ec) return "listen tcp " + std::string(host) + ": " + ec.message();
  tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
  auto acceptor = std::make_unique<tcp::acceptor>(*contexts_[0]);
  auto failed = [&](const char* step) {
    return "listen tcp " + listeningAddress(port) + ": " + step + ": " + ec.message();
  };
  acceptor->open(endpoint.protocol(), ec);
  if (ec) return failed("socket");
#ifndef _WIN32
  // Lets a restarted server bind while old connections sit in TIME_WAIT; on
  // Windows the same option would let two servers share the port.
  acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
#endif
  acceptor->bind(endpoint, ec);
  if (ec) return failed("bind");
  acceptor->listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return failed("listen");
  acceptor_ = std::move(acceptor);
  return {};
}

std::string Server::enableTls(const TlsFiles& files) {
  TlsContextResult result = makeTlsContext(files.certFile, files.keyFile);
  if (!result.context) return result.error;
  tls_ = std::move(result.context);
  return {};
}

void Server::start() {
  std::vector<asio::io_context*> workers;
  for (auto& c : contexts_) workers.push_back(c.get());
  listener_ = std::make_shared<Listener>(*acceptor_, workers, tls_.get(), context_);
  asio::post(*contexts_[0], [l = listener_] { l->start(); });
  for (auto& c : contexts_) {
    threads_.emplace_back([ctx = c.get()] {
      // Keeps run from returning while a worker has no connections.
      WorkGuard guard(ctx->get_executor());
      ctx->run();
    });
  }
}

void Server::shutdown(std::chrono::steady_clock::time_point deadline) {
  if (listener_) {
    // Shared with the handler, which may still run after the wait below has timed out.
    auto closed = std::make_shared<std::promise<void>>();
    auto done = closed->get_future();
    // The listener is stopped on the context that runs it, not from the calling thread.
    asio::post(*contexts_[0], [closed, listener = listener_] {
      listener->stop();
      closed->set_value();
    });
    done.wait_until(deadline);
  }
  registry_.shutdownAll();
  // Uses the same deadline, so time spent waiting for the listener is not granted again.
  registry_.waitUntilEmpty(deadline);
  stopThreads();
}

void Server::stopThreads() {
  // All contexts are stopped before the first join. Clearing the threads afterwards lets the
  // destructor call this again after shutdown.
  for (auto& c : contexts_) c->stop();
  for (auto& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
}

}  // namespace velkor
