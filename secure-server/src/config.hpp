// Start-up configuration read from the environment.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace velkor {

inline constexpr int kDefaultPort = 3000;
inline constexpr std::string_view kListenHost = "127.0.0.1";

/// Removes leading and trailing Unicode white space (UTF-8 encoded).
std::string_view trimSpace(std::string_view text);

/// The port from the PORT text: trimmed, an optional sign and decimal digits
/// only, 1 to 65535; anything else gives 3000.
int parsePort(std::string_view portEnv);

struct TlsFiles {
  std::string certFile;
  std::string keyFile;
  bool enabled = false;
};

/// Returns an empty text when the path exists (a directory passes), else the
/// reason it could not be queried.
using PathProbe = std::function<std::string(const std::string& path)>;

/// Probes the real file system.
std::string statPath(const std::string& path);

struct TlsFilesResult {
  TlsFiles files;
  std::string fatalMessage;  ///< non-empty: start-up must end with this message
};

/// Both TLS variables trimmed: neither set gives plain HTTP; both set and
/// existing enable TLS; any other combination is a fatal configuration error.
TlsFilesResult tlsFilesFromEnv(std::string_view certEnv, std::string_view keyEnv, const PathProbe& probe = statPath);

/// Any non-empty NO_BROWSER text, even "0" or "false", suppresses the browser.
inline bool browserSuppressed(std::string_view noBrowserEnv) { return !noBrowserEnv.empty(); }

/// "127.0.0.1:<port>".
std::string listeningAddress(int port);

/// "<scheme>://<listening address>", https when TLS is enabled.
std::string siteAddress(bool tls, std::string_view listening);

/// The variable's text, or the empty text when it is not set.
std::string environmentText(const char* name);

}  // namespace velkor
