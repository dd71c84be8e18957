// The server's TLS settings: PEM chain and key from files, TLS 1.2+, and
// ALPN offering "h2" before "http/1.1".
#pragma once
#include <memory>
#include <string>

#include <boost/asio/ssl/context.hpp>

namespace velkor {

/// Initialises OpenSSL before any other call into it. On Windows no
/// configuration file is read: the server takes its settings from the
/// environment only. False if OpenSSL could not be initialised.
bool initTlsLibrary();

struct TlsContextResult {
  std::unique_ptr<boost::asio::ssl::context> context;
  std::string error;  ///< set when the files cannot be loaded
};

TlsContextResult makeTlsContext(const std::string& certFile, const std::string& keyFile);

/// True when the handshake negotiated HTTP/2.
bool negotiatedHttp2(SSL* ssl);

}  // namespace velkor
