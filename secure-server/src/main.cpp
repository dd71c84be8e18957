// Velkor Secure Local Server: serves the embedded site on 127.0.0.1 until the
// first interrupt or termination signal. Takes no arguments; configuration
// comes from PORT, TLS_CERT_FILE, TLS_KEY_FILE and NO_BROWSER.
#include <chrono>
#include <optional>

#include "config.hpp"
#include "header_policy.hpp"
#include "image_file.hpp"
#include "log.hpp"
#include "platform/platform.hpp"
#include "prepared_site.hpp"
#include "server.hpp"
#include "timeouts.hpp"
#include "tls_context.hpp"

int main() {
  using namespace velkor;
  if (!initTlsLibrary()) fatal("server error: the TLS library could not be initialised");
  // Runs before the server is built, because on POSIX the signals are blocked only in threads that
  // inherit this mask.
  platform::installShutdownSignals();

  int port = parsePort(environmentText("PORT"));
  std::string listening = listeningAddress(port);
  TlsFilesResult tls = tlsFilesFromEnv(environmentText("TLS_CERT_FILE"), environmentText("TLS_KEY_FILE"));
  // An empty message means that no error was found; whether TLS is used is a separate flag,
  // tls.files.enabled, read further down.
  if (!tls.fatalMessage.empty()) fatal(tls.fatalMessage);

  std::string imageError;
  std::optional<SiteStore> store = SiteStore::fromImage(embeddedSiteImage(), &imageError);
  if (!store) fatal("server error: " + imageError);
  PreparedSite site(std::move(*store), contentSecurityPolicy(deploymentCspOrigins()));
  Timeouts timeouts = serverTimeouts();
  Server server(site, timeouts, locateImageFile(embeddedSiteImage()), embeddedSiteImage());

  // A failure to listen ends the process here, before an address is logged or a browser opened.
  if (std::string err = server.listen(kListenHost, port); !err.empty()) fatal("error starting server: " + err);

  std::string address = siteAddress(tls.files.enabled, listening);
  logLine("server running at " + address);
  logLine("Welcome to the velkor Server");
  if (!browserSuppressed(environmentText("NO_BROWSER"))) {
    if (std::string err = platform::openBrowser(address); !err.empty()) logLine("open browser failed: " + err);
  }

  if (tls.files.enabled) {
    if (std::string err = server.enableTls(tls.files); !err.empty()) fatal("server error: " + err);
  }
  server.start();

  platform::waitForShutdownSignal();
  // The deadline is an absolute point on the steady clock, so a change of the system time does not
  // stretch or shorten the grace period.
  server.shutdown(std::chrono::steady_clock::now() + timeouts.shutdownGrace);
  // Must follow shutdown: it releases the waiting Windows console handler, after which the system
  // may end the process at once.
  platform::shutdownFinished();
  return 0;
}
