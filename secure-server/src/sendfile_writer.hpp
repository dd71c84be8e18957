// Large plain-HTTP answers on Linux: the head goes out with MSG_MORE so it
// shares the first segment with the body, which the kernel then sends from
// the executable's page cache with sendfile(2) instead of copying it
// through user space.
#pragma once
#if defined(__linux__)
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/error.hpp>

#include "image_file.hpp"

namespace velkor {

class SendfileWriter : public std::enable_shared_from_this<SendfileWriter> {
 public:
  using Done = std::function<void(boost::beast::error_code, const char* what)>;
  /// `head` (the first three buffers) is sent first; bytes the socket does
  /// not take at once go out through an ordinary gather write, as does the
  /// body then, so `done` sees the same errors either way. `what` names the
  /// failed step.
  static void send(boost::asio::ip::tcp::socket& socket, const ImageFile& file, std::string_view image,
                   const std::array<boost::asio::const_buffer, 4>& buffers, Done done);

 private:
  SendfileWriter(boost::asio::ip::tcp::socket& socket, const ImageFile& file, std::int64_t offset, size_t size,
                 Done done)
      : socket_(socket), file_(file), offset_(offset), left_(size), done_(std::move(done)) {}
  void run();
  void setCork(bool on);

  boost::asio::ip::tcp::socket& socket_;
  const ImageFile& file_;
  std::int64_t offset_;
  size_t left_;
  Done done_;
};

}  // namespace velkor
#endif
