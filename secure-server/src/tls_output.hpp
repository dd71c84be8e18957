// What a TLS connection sends, collected in our own buffer instead of
// OpenSSL's socket-side BIO: a whole batch of records then leaves in one
// send, where the stream would hand the socket one record per send.
#pragma once
#include <openssl/ssl.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velkor {

class TlsOutput {
 public:
  TlsOutput() = default;
  TlsOutput(const TlsOutput&) = delete;
  TlsOutput& operator=(const TlsOutput&) = delete;

  /// Makes everything `ssl` writes from now on (records, alerts,
  /// close_notify) land in this object. The SSL takes the BIO; this object
  /// must outlive every later call on `ssl`. False when the BIO cannot be made.
  bool attach(SSL* ssl);

  /// Queues the bytes as application data. They are gathered into full
  /// records (a 9-byte frame header shares its record with the body after
  /// it); endWrite() encrypts the rest. False on a TLS error.
  bool write(std::string_view data);
  bool endWrite();

#if defined(__linux__)
  /// As write(), with the bytes read from `fd` at `offset` instead of
  /// through a mapping of it (so they do not stay resident in this process).
  bool writeFromFile(int fd, long long offset, size_t size);
#endif

  /// Queues close_notify (without waiting for the peer's).
  void closeNotify();

  /// Moves what is queued into the in-flight buffer and returns it; it
  /// stays valid until sent() even while more is queued.
  std::string_view beginSend();
  void sent() { inFlight_.clear(); }

  bool hasQueued() const { return !queued_.empty(); }

 private:
  static int onWrite(BIO* bio, const char* data, int size);
  static long onControl(BIO* bio, int command, long, void*);

  bool encrypt(std::string_view data);

  SSL* ssl_ = nullptr;
  static constexpr size_t kRecordPayload = 16 * 1024;  // the most one record carries
  std::array<char, kRecordPayload> record_;            // plain bytes of the record being gathered
  size_t recordSize_ = 0;
  std::string queued_;
  std::string inFlight_;
};

}  // namespace velkor
