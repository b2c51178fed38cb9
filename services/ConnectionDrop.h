#pragma once

namespace services {

// Closes, from inside a request handler, the loopback connection between our `localPort` and the
// client's `remotePort`, so the client sees the connection end without a single byte of reply. The
// HTTP library does not hand its socket to handlers, so the socket is found among the process's
// open descriptors by its two ports. False when no such connection is open.
bool ShutDownConnection(int localPort, int remotePort);
// The same for a socket already known (a TLS session gives its own).
bool ShutDownSocket(int fd);

}  // namespace services
