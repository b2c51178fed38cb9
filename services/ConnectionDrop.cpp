/*
 * Finds a connection of this process by its port pair and shuts it down in both directions.
 * ShutDownConnection walks the descriptors under /proc/self/fd, which ties it to Linux, and lets
 * IsConnection test each one.
 */
#include "services/ConnectionDrop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace services {

namespace {

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    }
    // Never equal to a wanted port, since ShutDownConnection refuses ports of 0 or less.
    return -1;
}

bool IsConnection(int fd, int localPort, int remotePort) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) return false;
    sockaddr_storage local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) return false;
    // Fails for a listening socket, which has the same local port but no peer.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) return false;
    // The direction counts: with server port 8443 and client port 50112, a client socket in this
    // same process has the two reversed and is not matched.
    return PortOf(local) == localPort && PortOf(peer) == remotePort;
}

}  // namespace

bool ShutDownSocket(int fd) {
    return fd >= 0 && shutdown(fd, SHUT_RDWR) == 0;
}

bool ShutDownConnection(int localPort, int remotePort) {
    if (localPort <= 0 || remotePort <= 0) return false;
    std::error_code error;
    // If the directory cannot be opened, the loop has no entries and the result is false.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long fd = std::strtol(name.c_str(), &end, 10);
        if (end == name.c_str() || *end != '\0') continue;
        if (IsConnection(int(fd), localPort, remotePort)) {
            // Shut down rather than close: the library still owns the descriptor and closes it.
            return ShutDownSocket(int(fd));
        }
    }
    return false;
}

}  // namespace services
