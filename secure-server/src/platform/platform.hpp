// What differs between operating systems: console signals and starting the
// user's browser. One implementation per system, chosen by the build.
#pragma once
#include <string>

namespace velkor::platform {

/// Takes over interrupt and termination (Ctrl+C, SIGTERM; on Windows also
/// Ctrl+Break, closing the console, log-off and shutdown) so that they no
/// longer end the process. Call before any thread is started.
void installShutdownSignals();

/// Blocks until the first of those signals; later ones are ignored.
void waitForShutdownSignal();

/// Tells the platform that shutdown is complete (on Windows, a console-close
/// handler waits for this before letting the system end the process).
void shutdownFinished();

/// Starts the default browser on url without waiting for it; returns the
/// error text when the launcher cannot be started, empty otherwise. The
/// launcher process is reaped in the background.
std::string openBrowser(const std::string& url);

}  // namespace velkor::platform
