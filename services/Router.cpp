/*
 * Matches a request path to a registered route segment by segment, with "{name}" segments
 * capturing values. Routes are tried in the order they were added, so of two that fit the same
 * path and method the earlier one wins.
 */
#include "services/Router.h"

#include "services/PercentDecoding.h"

namespace services {

namespace {

std::vector<std::string> SplitSegments(std::string_view path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        if (slash == std::string_view::npos) {
            // The rest after the last slash is kept even when empty: "v2/farms/" splits into "v2",
            // "farms" and "", and so differs from "v2/farms".
            segments.emplace_back(path.substr(start));
            return segments;
        }
        segments.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}

bool IsParameter(const std::string& segment) {
    // A bare "{}" has no name and counts as literal text.
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

bool MatchSegments(const Route& route, const std::vector<std::string>& segments,
                   std::map<std::string, std::string>& params) {
    if (route.segments.size() != segments.size()) return false;
    std::map<std::string, std::string> found;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& wanted = route.segments[i];
        if (IsParameter(wanted)) {
            // A parameter needs a value, so "land/3/" does not fit "land/{x}/{y}".
            if (segments[i].empty()) return false;
            found[wanted.substr(1, wanted.size() - 2)] = segments[i];
        } else if (wanted != segments[i]) {
            return false;
        }
    }
    // Handed over only on a full match; a failed attempt leaves the caller's map untouched.
    params = std::move(found);
    return true;
}

}  // namespace

void Router::Add(std::string method, std::string pattern, Access access, Handler handler) {
    Route route{std::move(method), std::move(pattern), access, std::move(handler), {}};
    // Split from route.pattern because the pattern argument has already been moved from.
    route.segments = SplitSegments(route.pattern);
    routes_.push_back(std::move(route));
}

RouteMatch Router::Match(std::string_view method, std::string_view path) const {
    RouteMatch match;
    // Split first, then decode: an escaped "/" inside a farm id stays inside its segment.
    auto segments = SplitSegments(path);
    for (auto& segment : segments)
        segment = PercentDecode(segment);
    for (const auto& route : routes_) {
        std::map<std::string, std::string> params;
        if (!MatchSegments(route, segments, params)) continue;
        // Stays set when only the method differs, which lets the caller tell a wrong method from
        // an unknown path.
        match.pathKnown = true;
        if (route.method == method) {
            // Points at the element inside routes_, so it is valid only while that element stays
            // in place.
            match.route = &route;
            match.params = std::move(params);
            return match;
        }
    }
    return match;
}

}  // namespace services
