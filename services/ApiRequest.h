#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

struct Player;

using NameValues = std::vector<std::pair<std::string, std::string>>;

// One request to the backend, as the endpoints see it.
struct ApiRequest {
    std::string method;  // "GET", "POST", "PUT", ...
    std::string path;    // after the base path, as sent (percent-encoded), e.g. "farms/f1/harvest"
    std::string query;   // as sent, without the "?"
    NameValues headers;  // as sent, ordered by name (the HTTP library keeps no arrival order)
    std::string body;

    std::map<std::string, std::string> params;  // the "{name}" parts of the route's pattern
    Player* player = nullptr;                   // the token's player, on routes that need one

    // The first header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
    // The query split at "&" and "=", in order. Nothing is unescaped: the client sends raw texts.
    NameValues QueryPairs() const;
    std::optional<std::string> QueryValue(std::string_view key) const;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace services
