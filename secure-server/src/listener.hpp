// Accepts connections and hands each to a worker io_context, starting the
// TLS handshake or the HTTP/1.1 session there.
#pragma once
#include <memory>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "session_context.hpp"

namespace velkor {

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  Listener(boost::asio::ip::tcp::acceptor& acceptor, std::vector<boost::asio::io_context*> workers,
           boost::asio::ssl::context* tls, const SessionContext& context);

  void start();
  /// Closes the acceptor; must run on the acceptor's executor.
  void stop();

 private:
  void accept();
  void onAccept(boost::system::error_code ec, boost::asio::ip::tcp::socket socket);

  boost::asio::ip::tcp::acceptor& acceptor_;
  std::vector<boost::asio::io_context*> workers_;
  size_t next_ = 0;
  boost::asio::ssl::context* tls_;
  const SessionContext& context_;
  boost::asio::steady_timer backoff_;
  std::chrono::milliseconds delay_{0};
  bool stopped_ = false;
};

}  // namespace velkor
