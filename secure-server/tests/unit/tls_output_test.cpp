// The TLS output driven without sockets: a client and the server finish a
// handshake in memory, then the server's records go through TlsOutput.
#include "tls_output.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <string>

namespace velkor {
namespace {

// A throw-away P-256 key and a self-signed certificate for it.
void useFreshIdentity(SSL_CTX* ctx) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  SSL_CTX_use_certificate(ctx, cert);
  SSL_CTX_use_PrivateKey(ctx, key);
  X509_free(cert);
  EVP_PKEY_free(key);
}

class TlsOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    serverCtx_ = SSL_CTX_new(TLS_server_method());
    clientCtx_ = SSL_CTX_new(TLS_client_method());
    useFreshIdentity(serverCtx_);
    server_ = SSL_new(serverCtx_);
    client_ = SSL_new(clientCtx_);
    // The stream's own setting: SSL_write returns after each record.
    SSL_set_mode(server_, SSL_MODE_ENABLE_PARTIAL_WRITE);
    toServer_ = BIO_new(BIO_s_mem());
    toClient_ = BIO_new(BIO_s_mem());
    BIO_up_ref(toServer_);
    BIO_up_ref(toClient_);
    SSL_set_bio(server_, toServer_, toClient_);
    SSL_set_bio(client_, toClient_, toServer_);
    SSL_set_accept_state(server_);
    SSL_set_connect_state(client_);
    for (int i = 0; i < 10 && !(SSL_is_init_finished(server_) && SSL_is_init_finished(client_)); ++i) {
      SSL_do_handshake(client_);
      SSL_do_handshake(server_);
    }
    ASSERT_TRUE(SSL_is_init_finished(server_) && SSL_is_init_finished(client_));
    // Session tickets the server sent stay queued for the client: records
    // are numbered, so none may be dropped.
    ASSERT_TRUE(output_.attach(server_));
  }

  void TearDown() override {
    SSL_free(client_);
    SSL_free(server_);
    SSL_CTX_free(clientCtx_);
    SSL_CTX_free(serverCtx_);
  }

  // What the client reads from the given wire bytes.
  std::string clientReads(std::string_view wire, int* lastError = nullptr) {
    BIO_write(toClient_, wire.data(), static_cast<int>(wire.size()));
    std::string out;
    char chunk[4096];
    int n;
    while ((n = SSL_read(client_, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<size_t>(n));
    if (lastError) *lastError = SSL_get_error(client_, n);
    return out;
  }

  SSL_CTX* serverCtx_ = nullptr;
  SSL_CTX* clientCtx_ = nullptr;
  SSL* server_ = nullptr;
  SSL* client_ = nullptr;
  BIO* toServer_ = nullptr;
  BIO* toClient_ = nullptr;
  TlsOutput output_;
};

// Application records on the wire (TLS 1.3 sends all of them as type 23).
size_t recordCount(std::string_view wire) {
  size_t count = 0;
  while (wire.size() >= 5) {
    size_t length = (static_cast<unsigned char>(wire[3]) << 8) | static_cast<unsigned char>(wire[4]);
    EXPECT_LE(5 + length, wire.size());
    wire.remove_prefix(std::min(wire.size(), 5 + length));
    ++count;
  }
  EXPECT_TRUE(wire.empty());
  return count;
}

TEST_F(TlsOutputTest, FrameHeadersShareTheirRecordAndABatchLeavesWhole) {
  std::string body(16 * 1024 - 9, 'b');
  std::string expected;
  for (char c : std::string("0123")) {  // four DATA-frame-shaped pieces: a 9-byte head, then its payload
    std::string head(9, c);
    ASSERT_TRUE(output_.write(head));
    ASSERT_TRUE(output_.write(body));
    expected += head + body;
  }
  for (std::string_view small : {"ab", "cd", "ef"}) {  // small pieces gather into one record
    ASSERT_TRUE(output_.write(small));
    expected += small;
  }
  ASSERT_TRUE(output_.endWrite());
  std::string wire(output_.beginSend());
  EXPECT_EQ(recordCount(wire), 5u);
  EXPECT_EQ(clientReads(wire), expected);
  output_.sent();
  EXPECT_FALSE(output_.hasQueued());
}

TEST_F(TlsOutputTest, LongRunsAreCutIntoFullRecords) {
  std::string run(40 * 1024, 'r');
  ASSERT_TRUE(output_.write(run));
  ASSERT_TRUE(output_.endWrite());
  std::string wire(output_.beginSend());
  EXPECT_EQ(recordCount(wire), 3u);  // 16 + 16 + 8 KiB
  EXPECT_EQ(clientReads(wire), run);
}

TEST_F(TlsOutputTest, WhatIsQueuedDuringASendFollowsItWithoutTouchingIt) {
  ASSERT_TRUE(output_.write("first"));
  ASSERT_TRUE(output_.endWrite());
  std::string_view inFlight = output_.beginSend();
  std::string copy(inFlight);
  ASSERT_TRUE(output_.write(std::string(64 * 1024, 's')));  // would move a growing buffer
  ASSERT_TRUE(output_.endWrite());
  EXPECT_EQ(inFlight, copy);  // the bytes being sent stay where they were
  EXPECT_TRUE(output_.hasQueued());
  std::string wire = copy;
  output_.sent();
  wire += output_.beginSend();
  EXPECT_EQ(clientReads(wire), "first" + std::string(64 * 1024, 's'));
}

TEST_F(TlsOutputTest, CloseNotifyEndsTheStreamInOrder) {
  ASSERT_TRUE(output_.write("last"));
  ASSERT_TRUE(output_.endWrite());
  output_.closeNotify();
  int error = 0;
  EXPECT_EQ(clientReads(output_.beginSend(), &error), "last");
  EXPECT_EQ(error, SSL_ERROR_ZERO_RETURN);
}

}  // namespace
}  // namespace velkor
