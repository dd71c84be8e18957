/*
 * Turns raw environment text into start-up settings: a port number, a pair of TLS file paths and
 * the matching address strings. Port and TLS text goes through trimSpace before it is judged, so a
 * blank variable behaves like an unset one. Bad port text quietly falls back to the default, while
 * a bad TLS pair comes back as a message in the result, leaving the caller to end start-up. No
 * function keeps state between calls.
 */
#include "config.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace velkor {
namespace {

// Length of the white-space character at the start of s, or 0.
size_t leadingSpaceLength(std::string_view s) {
  if (s.empty()) return 0;
  auto b = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  unsigned c = b(0);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (c == 0xC2 && (b(1) == 0x85 || b(1) == 0xA0)) return 2;  // NEL, NBSP
  if (c == 0xE1 && b(1) == 0x9A && b(2) == 0x80) return 3;    // U+1680
  if (c == 0xE2 && b(1) == 0x80 && (b(2) <= 0x8A || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF))
    return 3;                                               // U+2000..U+200A, U+2028, U+2029, U+202F
  if (c == 0xE2 && b(1) == 0x81 && b(2) == 0x9F) return 3;  // U+205F
  if (c == 0xE3 && b(1) == 0x80 && b(2) == 0x80) return 3;  // U+3000
  return 0;
}

// Length of the white-space character that ends s, or 0.
size_t trailingSpaceLength(std::string_view s) {
  // The tail must be exactly one white-space character: for "a b" the two-byte tail " b" measures
  // 1, not 2, and is rejected.
  for (size_t n = 1; n <= 3 && n <= s.size(); ++n) {
    std::string_view tail = s.substr(s.size() - n);
    if (leadingSpaceLength(tail) == n) return n;
  }
  return 0;
}

}  // namespace

// The result is a view into the caller's text, so that text must outlive it.
std::string_view trimSpace(std::string_view text) {
  while (size_t n = leadingSpaceLength(text)) text.remove_prefix(n);
  while (size_t n = trailingSpaceLength(text)) text.remove_suffix(n);
  return text;
}

int parsePort(std::string_view portEnv) {
  std::string_view s = trimSpace(portEnv);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return kDefaultPort;
  long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return kDefaultPort;
    value = value * 10 + (c - '0');
    // Checking after each digit keeps value at 655359 or less, so even a very long digit string
    // cannot overflow.
    if (value > 65535) return kDefaultPort;  // out of range however it continues
  }
  // "0", "-0" and "-80" get this far and still give the default.
  if (negative || value < 1) return kDefaultPort;
  return static_cast<int>(value);
}

std::string statPath(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  // A missing path reads the same whether or not the library reports it as an
  // error; other failures keep the system's own text.
  if (ec == std::errc::no_such_file_or_directory || (!ec && !std::filesystem::exists(status)))
    return "stat " + path + ": no such file or directory";
  if (ec) return "stat " + path + ": " + ec.message();
  return {};
}

// The certificate is probed first, so when both paths are bad only its message is reported.
TlsFilesResult tlsFilesFromEnv(std::string_view certEnv, std::string_view keyEnv, const PathProbe& probe) {
  std::string cert{trimSpace(certEnv)};
  std::string key{trimSpace(keyEnv)};
  TlsFilesResult result;
  // files.enabled is still false here, which means plain HTTP.
  if (cert.empty() && key.empty()) return result;
  if (cert.empty() || key.empty()) {
    result.fatalMessage = "both TLS_CERT_FILE and TLS_KEY_FILE must be set";
    return result;
  }
  if (std::string err = probe(cert); !err.empty()) {
    result.fatalMessage = "invalid TLS_CERT_FILE: " + err;
    return result;
  }
  if (std::string err = probe(key); !err.empty()) {
    result.fatalMessage = "invalid TLS_KEY_FILE: " + err;
    return result;
  }
  result.files = TlsFiles{std::move(cert), std::move(key), true};
  return result;
}

std::string listeningAddress(int port) { return std::string(kListenHost) + ":" + std::to_string(port); }

std::string siteAddress(bool tls, std::string_view listening) {
  return std::string(tls ? "https" : "http") + "://" + std::string(listening);
}

std::string environmentText(const char* name) {
  const char* value = std::getenv(name);
  // Building a std::string from a null pointer is undefined, hence the test.
  return value ? std::string(value) : std::string();
}

}  // namespace velkor
