/*
 * These tests drive the router and the request type directly, with no server or network. Routes
 * are registered with a verb, a pattern and a handler, and Match is then asked which one fits; the
 * handlers are never run, so a match is recognised by its pattern. The other tests fill in an
 * ApiRequest by hand and read its query and headers back.
 */
#include <gtest/gtest.h>

#include "services/Router.h"

namespace services {
namespace {

// The name is captured by value, so the handler can outlive this call.
Handler Named(std::string name) {
    return [name](EndpointContext&, const ApiRequest&) {
        Reply reply;
        reply.body = name;
        return reply;
    };
}

TEST(ServicesRouter, MatchesVerbAndPathSegmentBySegment) {
    Router router;
    // The closing slash is part of a pattern: "v2/farms/" is found, while "v2/farms" is an unknown
    // path.
    router.Add("GET", "v2/farms/", Access::Player, Named("farms-v2"));
    router.Add("POST", "farms/", Access::Player, Named("new-farm"));
    router.Add("POST", "farms/{id}/harvest", Access::Player, Named("harvest"));
    router.Add("POST", "farms/{id}/deactivate/", Access::Player, Named("deactivate"));
    router.Add("GET", "land/{x}/{y}", Access::Player, Named("land"));

    // pathKnown tells a wrong verb from a wrong path. GET "farms/" has no route, yet its path is
    // known from the POST route; "farms//harvest" is not known at all, since {id} does not accept
    // an empty segment.
    struct Case {
        const char* method;
        const char* path;
        const char* pattern;  // nullptr: no route
        bool pathKnown;
    };
    const Case cases[] = {
        {"GET", "v2/farms/", "v2/farms/", true},
        {"GET", "v2/farms", nullptr, false},
        {"POST", "farms/", "farms/", true},
        {"GET", "farms/", nullptr, true},
        {"POST", "farms/f1/harvest", "farms/{id}/harvest", true},
        {"POST", "farms//harvest", nullptr, false},
        {"POST", "farms/f1/deactivate/", "farms/{id}/deactivate/", true},
        {"POST", "farms/f1/deactivate", nullptr, false},
        {"GET", "land/3/-16", "land/{x}/{y}", true},
        {"GET", "land/3", nullptr, false},
        {"GET", "", nullptr, false},
    };
    for (const auto& c : cases) {
        const auto match = router.Match(c.method, c.path);
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        EXPECT_EQ(match.pathKnown, c.pathKnown);
        if (c.pattern == nullptr) {
            EXPECT_EQ(match.route, nullptr);
        } else {
            // This has to stop the test on null, because the next line reads through the pointer.
            ASSERT_NE(match.route, nullptr);
            EXPECT_EQ(match.route->pattern, c.pattern);
        }
    }
    // Captured segments are kept as text under the names in the braces, so the minus sign survives
    // and any conversion is left to the handler.
    const auto land = router.Match("GET", "land/3/-16");
    EXPECT_EQ(land.params.at("x"), "3");
    EXPECT_EQ(land.params.at("y"), "-16");
}

TEST(ServicesRouter, QueryIsSplitInOrderWithoutUnescaping) {
    ApiRequest request;
    // The empty piece between "&&" is dropped, "flag" without "=" gets an empty value, and "1%2C2"
    // keeps its escape instead of turning into "1,2".
    request.query = "plantId=7&elements=fire,water&&rarities=1%2C2&flag&offset=20&limit=10";
    const NameValues expected = {{"plantId", "7"},      {"elements", "fire,water"},
                                 {"rarities", "1%2C2"}, {"flag", ""},
                                 {"offset", "20"},      {"limit", "10"}};
    EXPECT_EQ(request.QueryPairs(), expected);
    EXPECT_EQ(request.QueryValue("offset"), "20");
    EXPECT_EQ(request.QueryValue("missing"), std::nullopt);
    // An empty query must give no pairs, not one pair with an empty name.
    request.query.clear();
    EXPECT_TRUE(request.QueryPairs().empty());
}

TEST(ServicesRouter, HeadersAreFoundInAnyLetterCase) {
    ApiRequest request;
    // The stored names differ in case from the ones looked up below, in both directions, so both
    // sides have to be compared without regard to case.
    request.headers = {{"Authorization", "Bearer Token: x"}, {"user-agent", "A"}};
    EXPECT_EQ(request.Header("authorization"), "Bearer Token: x");
    EXPECT_EQ(request.Header("User-Agent"), "A");
    EXPECT_EQ(request.Header("Accept"), std::nullopt);
}

}  // namespace
}  // namespace services
