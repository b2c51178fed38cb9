#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/ApiRequest.h"
#include "services/Reply.h"

namespace services {

struct EndpointContext;

using Handler = std::function<Reply(EndpointContext&, const ApiRequest&)>;

// Whether a route needs the "authorization: Bearer Token: <token>" of a player.
enum class Access { Public, Player };

struct Route {
    std::string method;
    std::string pattern;  // e.g. "farms/{id}/deactivate/": segments, "{name}" matches any one
    Access access = Access::Player;
    Handler handler;
    std::vector<std::string> segments;
};

struct RouteMatch {
    const Route* route = nullptr;
    std::map<std::string, std::string> params;
    bool pathKnown = false;  // some route has this path, perhaps for another verb
};

// Finds the endpoint of a verb and a path after the base. Paths compare segment by segment, so a
// trailing "/" matters ("v2/farms/" is not "v2/farms"), as the client's paths are fixed texts. The
// path comes as sent; each segment is percent-decoded after the split, so params hold plain text.
class Router {
public:
    void Add(std::string method, std::string pattern, Access access, Handler handler);
    RouteMatch Match(std::string_view method, std::string_view path) const;

private:
    std::vector<Route> routes_;
};

}  // namespace services
