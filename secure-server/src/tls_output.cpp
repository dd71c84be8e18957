/*
 * Turns application bytes into TLS records that pile up in a string instead of going to a socket.
 * Plain bytes gather in record_, encrypt() passes them to OpenSSL, and the custom BIO's write
 * callback appends the resulting records to queued_. beginSend() then hands that batch to the
 * sender. attach() must succeed before anything is written.
 */
#include "tls_output.hpp"

#include <openssl/bio.h>
#include <openssl/err.h>

#if defined(__linux__)
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>
#include <cstring>
#include <utility>

namespace velkor {
namespace {

// The method table is built on the first call and shared by later ones, so only the first pair of
// callbacks counts. A failed build is kept as null too, and attach() then keeps returning false.
BIO_METHOD* outputMethod(int (*write)(BIO*, const char*, int), long (*control)(BIO*, int, long, void*)) {
  static BIO_METHOD* method = [&] {
    BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "velkor tls output");
    if (m && (BIO_meth_set_write(m, write) != 1 || BIO_meth_set_ctrl(m, control) != 1)) {
      BIO_meth_free(m);
      m = nullptr;
    }
    return m;
  }();
  return method;
}

}  // namespace

bool TlsOutput::attach(SSL* ssl) {
  BIO_METHOD* method = outputMethod(&onWrite, &onControl);
  BIO* bio = method ? BIO_new(method) : nullptr;
  if (!bio) return false;
  BIO_set_data(bio, this);
  BIO_set_init(bio, 1);
  SSL_set0_wbio(ssl, bio);
  ssl_ = ssl;
  return true;
}

bool TlsOutput::write(std::string_view data) {
  while (!data.empty()) {
    // A record already begun is filled first, which keeps the bytes in order. After a 9-byte frame
    // header, 40000 body bytes go as 16375 copied to complete that record, 16384 encrypted in
    // place and 7241 left for endWrite().
    if (recordSize_ == 0 && data.size() >= kRecordPayload) {  // whole records straight from the source
      size_t whole = data.size() - data.size() % kRecordPayload;
      if (!encrypt(data.substr(0, whole))) return false;
      data.remove_prefix(whole);
      continue;
    }
    size_t take = std::min(kRecordPayload - recordSize_, data.size());
    std::memcpy(record_.data() + recordSize_, data.data(), take);
    recordSize_ += take;
    data.remove_prefix(take);
    if (recordSize_ == kRecordPayload && !endWrite()) return false;
  }
  return true;
}

#if defined(__linux__)
bool TlsOutput::writeFromFile(int fd, long long offset, size_t size) {
  while (size > 0) {
    size_t take = std::min(kRecordPayload - recordSize_, size);
    ssize_t n = ::pread(fd, record_.data() + recordSize_, take, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // the file is shorter than the mapping said
    recordSize_ += static_cast<size_t>(n);
    offset += n;
    size -= static_cast<size_t>(n);
    if (recordSize_ == kRecordPayload && !endWrite()) return false;
  }
  return true;
}
#endif

bool TlsOutput::endWrite() {
  bool ok = encrypt(std::string_view(record_.data(), recordSize_));
  recordSize_ = 0;
  return ok;
}

bool TlsOutput::encrypt(std::string_view data) {
  // With partial writes enabled SSL_write returns after each record.
  while (!data.empty()) {
    size_t written = 0;
    if (SSL_write_ex(ssl_, data.data(), data.size(), &written) != 1 || written == 0) {
      ERR_clear_error();
      return false;
    }
    data.remove_prefix(written);
  }
  return true;
}

void TlsOutput::closeNotify() {
  // Marking the peer's close_notify as received lets SSL_shutdown finish once ours is queued,
  // without trying to read.
  SSL_set_shutdown(ssl_, SSL_RECEIVED_SHUTDOWN);
  if (SSL_shutdown(ssl_) < 0) ERR_clear_error();
}

std::string_view TlsOutput::beginSend() {
  // Call sent() for the previous batch first: the swap would otherwise put its bytes back into the
  // queue.
  std::swap(queued_, inFlight_);
  return inFlight_;
}

int TlsOutput::onWrite(BIO* bio, const char* data, int size) {
  if (size <= 0) return 0;
  static_cast<TlsOutput*>(BIO_get_data(bio))->queued_.append(data, static_cast<size_t>(size));
  return size;
}

// Every write is taken at once, so there is never anything to flush or wait for.
long TlsOutput::onControl(BIO*, int command, long, void*) { return command == BIO_CTRL_FLUSH ? 1 : 0; }

}  // namespace velkor
