#pragma once
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "services/ApiRequest.h"
#include "services/Reply.h"
#include "services/RequestLog.h"
#include "services/TestControls.h"

namespace services {

// The deployment the stand-in web app answers for (the game's default "route-config-id").
inline constexpr const char* kDemoDeploymentId =
    "tessel_demo_route_configuration_web_app_deployment_0123456789abcdefghijklm";

// The spreadsheet-script web app that serves the route configuration. As such web apps do,
// "GET /macros/s/<deployment id>/exec" answers with a redirect to a content address,
// "/macros/echo?user_content_key=...", which serves the configuration's JSON object. Both go
// through the test controls (paths "macros/s/{id}/exec" and "macros/echo") and into the request
// log. Safe from any thread.
class RouteConfigApp {
public:
    static constexpr const char* kExecPrefix = "/macros/s/";
    static constexpr const char* kContentPath = "/macros/echo";
    static constexpr const char* kDataFile = "route-config.json";

    // Reads the demo configuration from the data folder.
    bool Load(const std::filesystem::path& dataFolder, std::string& error);
    // Serves this text instead of the demo configuration, until Restore.
    void SetBody(std::string body);
    void Restore();
    std::string Body() const;

    // The reply for a request on the web app's paths; nothing for any other path.
    std::optional<Reply> Serve(const ApiRequest& request, TestControls& controls,
                               RequestLog& log) const;

private:
    mutable std::mutex mutex_;
    std::string demo_;
    std::optional<std::string> override_;
};

}  // namespace services
