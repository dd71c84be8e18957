/*
 * Sends an answer's head with sendmsg and its body with sendfile, waiting whenever the socket
 * buffer is full. If the head does not go out whole, an ordinary asynchronous write takes over
 * head and body. Socket, image file and buffer memory must stay alive until done is called, which
 * can happen before send returns.
 */
#include "sendfile_writer.hpp"

#if defined(__linux__)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/sendfile.h>
#include <sys/socket.h>

#include <cerrno>

#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_suffix.hpp>

namespace velkor {

namespace asio = boost::asio;
namespace beast = boost::beast;

void SendfileWriter::send(asio::ip::tcp::socket& socket, const ImageFile& file, std::string_view image,
                          const std::array<asio::const_buffer, 4>& buffers, Done done) {
  beast::error_code ec;
  // Without this, sendfile in run would block the worker thread on a full socket buffer instead of
  // returning EAGAIN.
  if (!socket.native_non_blocking()) socket.native_non_blocking(true, ec);
  iovec iov[3];
  size_t headSize = 0;
  for (size_t i = 0; i < 3; ++i) {
    iov[i] = {const_cast<void*>(buffers[i].data()), buffers[i].size()};
    headSize += buffers[i].size();
  }
  msghdr msg{};
  msg.msg_iov = iov;
  msg.msg_iovlen = 3;
  ssize_t sent = ec ? -1 : ::sendmsg(socket.native_handle(), &msg, MSG_MORE | MSG_DONTWAIT | MSG_NOSIGNAL);
  if (sent != static_cast<ssize_t>(headSize)) {
    // Socket buffer full or an error: the ordinary gather write sends
    // whatever is left (and reports any error itself).
    beast::buffers_suffix<std::array<asio::const_buffer, 4>> rest(buffers);
    // With a 200-byte head of which 120 bytes were sent, 80 bytes and the whole body remain; after
    // an error nothing is skipped.
    rest.consume(sent > 0 ? static_cast<size_t>(sent) : 0);
    asio::async_write(socket, rest, [done = std::move(done)](beast::error_code wec, size_t) { done(wec, "write"); });
    return;
  }
  // The body must lie inside image, because its address is what gives the file offset.
  const char* body = static_cast<const char*>(buffers[3].data());
  std::shared_ptr<SendfileWriter> writer(
      new SendfileWriter(socket, file, file.offsetOf(body, image), buffers[3].size(), std::move(done)));
  writer->setCork(true);  // full segments even when the socket buffer fills mid-body
  writer->run();
}

void SendfileWriter::run() {
  while (left_ > 0) {
    // Given its own offset, sendfile leaves the descriptor's file position alone, so several
    // writers can share one fd.
    off_t offset = static_cast<off_t>(offset_);
    ssize_t n = ::sendfile(socket_.native_handle(), file_.fd, &offset, left_);
    if (n > 0) {
      offset_ += n;
      left_ -= static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The captured shared pointer keeps the writer alive while it waits.
      socket_.async_wait(asio::ip::tcp::socket::wait_write, [self = shared_from_this()](beast::error_code ec) {
        if (ec) return self->done_(ec, "sendfile");
        self->run();
      });
      return;
    }
    // n == 0: the image file is shorter than the mapping said.
    return done_(beast::error_code(n < 0 ? errno : EIO, boost::system::system_category()), "sendfile");
  }
  setCork(false);  // pushes the last partial segment
  done_({}, "sendfile");
}

void SendfileWriter::setCork(bool on) {
  int value = on ? 1 : 0;
  ::setsockopt(socket_.native_handle(), IPPROTO_TCP, TCP_CORK, &value, sizeof value);
}

}  // namespace velkor
#endif
