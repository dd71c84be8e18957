#include "tls_context.hpp"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace velkor {
namespace {

namespace ssl = boost::asio::ssl;

// Wire format: length-prefixed protocol ids, in order of preference.
constexpr unsigned char kAlpnProtocols[] = {2, 'h', '2', 8, 'h', 't', 't', 'p', '/', '1', '.', '1'};

int selectAlpn(SSL*, const unsigned char** out, unsigned char* outLen, const unsigned char* in, unsigned int inLen,
               void*) {
  unsigned char* selected = nullptr;
  if (SSL_select_next_proto(&selected, outLen, kAlpnProtocols, sizeof kAlpnProtocols, in, inLen) !=
      OPENSSL_NPN_NEGOTIATED)
    return SSL_TLSEXT_ERR_NOACK;  // no common protocol: carry on without ALPN (HTTP/1.1)
  *out = selected;
  return SSL_TLSEXT_ERR_OK;
}

std::string describe(const std::string& what, const boost::system::error_code& ec) {
  return what + ": " + ec.message();
}

}  // namespace

bool initTlsLibrary() {
#ifdef _WIN32
  // OpenSSL would otherwise look for openssl.cnf in a default folder (or at
  // OPENSSL_CONF), which on Windows any user may be able to create, and that
  // file can change protocol limits or name code to load.
  return OPENSSL_init_ssl(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) == 1;
#else
  return OPENSSL_init_ssl(0, nullptr) == 1;
#endif
}

TlsContextResult makeTlsContext(const std::string& certFile, const std::string& keyFile) {
  TlsContextResult result;
  auto ctx = std::make_unique<ssl::context>(ssl::context::tls_server);
  SSL_CTX* native = ctx->native_handle();
  SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
  SSL_CTX_set_options(native, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
  // HTTP/2 (RFC 9113 §9.2.2) needs ephemeral keys and AEAD ciphers on TLS 1.2.
  // AES-128-GCM first: as strong as this local origin needs and about a third
  // cheaper per byte than AES-256, which bounds large bodies over TLS.
  SSL_CTX_set_cipher_list(native, "ECDHE+AES128+AESGCM:ECDHE+AES256+AESGCM:ECDHE+CHACHA20");
  SSL_CTX_set_ciphersuites(native, "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256");
  SSL_CTX_set_alpn_select_cb(native, &selectAlpn, nullptr);

  boost::system::error_code ec;
  ctx->use_certificate_chain_file(certFile, ec);
  if (ec) {
    result.error = describe("loading certificate " + certFile, ec);
    return result;
  }
  ctx->use_private_key_file(keyFile, ssl::context::pem, ec);
  if (ec) {
    result.error = describe("loading private key " + keyFile, ec);
    return result;
  }
  if (SSL_CTX_check_private_key(native) != 1) {
    ERR_clear_error();
    result.error = "private key " + keyFile + " does not match certificate " + certFile;
    return result;
  }
  result.context = std::move(ctx);
  return result;
}

bool negotiatedHttp2(SSL* ssl) {
  const unsigned char* proto = nullptr;
  unsigned int len = 0;
  SSL_get0_alpn_selected(ssl, &proto, &len);
  return len == 2 && proto[0] == 'h' && proto[1] == '2';
}

}  // namespace velkor
