/*
 * Tells loopback peers from others by parsing the address text, first as IPv4 and then as IPv6;
 * text that is neither gives false.
 */
#include "services/Loopback.h"

#include <arpa/inet.h>

#include <string>

namespace services {

bool IsLoopbackAddress(std::string_view address) {
    // inet_pton needs a terminating zero, which a string_view does not promise.
    const std::string text(address);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        // The address arrives in network byte order; after ntohl the top byte is the first number,
        // 127 in 127.0.0.1.
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        // A mapped address keeps its IPv4 part in bytes 12 to 15, so byte 12 is that first number.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

}  // namespace services
