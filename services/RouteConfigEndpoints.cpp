/*
 * Loads a JSON configuration and serves it over two steps, a redirect and then the content. Serve
 * recognises the path, logs the request, applies the test controls and only then answers. The text
 * served is the override if one is set, otherwise the loaded one; the mutex guards both.
 */
#include "services/RouteConfigEndpoints.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace services {

namespace {

constexpr std::string_view kExecSuffix = "/exec";
// What the redirect hands over; the content address checks nothing of it.
constexpr const char* kContentKey = "tessel-route-content";

}  // namespace

bool RouteConfigApp::Load(const std::filesystem::path& dataFolder, std::string& error) {
    const auto file = dataFolder / kDataFile;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    // With exceptions off, a parse error yields a discarded value, which the object check below
    // also catches. The ordered type keeps the file's key order in the served text.
    auto json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        error = file.string() + " is not a JSON object";
        return false;
    }
    // Locked only once the file has proved valid, so a failed load keeps the previous
    // configuration.
    std::lock_guard lock(mutex_);
    demo_ = json.dump();
    return true;
}

void RouteConfigApp::SetBody(std::string body) {
    std::lock_guard lock(mutex_);
    override_ = std::move(body);
}

void RouteConfigApp::Restore() {
    std::lock_guard lock(mutex_);
    override_.reset();
}

std::string RouteConfigApp::Body() const {
    std::lock_guard lock(mutex_);
    return override_ ? *override_ : demo_;
}

std::optional<Reply> RouteConfigApp::Serve(const ApiRequest& request, TestControls& controls,
                                           RequestLog& log) const {
    const std::string_view path = request.path;
    std::string logged;
    std::string pattern;
    bool exec = false;
    if (path.starts_with(kExecPrefix) && path.ends_with(kExecSuffix) &&
        path.size() > std::string_view(kExecPrefix).size() + kExecSuffix.size()) {
        logged = std::string(path.substr(1));
        pattern = "macros/s/{id}/exec";
        exec = true;
    } else if (path == kContentPath) {
        logged = pattern = std::string(path.substr(1));
    } else {
        return std::nullopt;
    }
    ApiRequest entry = request;
    entry.path = logged;
    // Logged before the wait and the fault, so delayed, failed and refused requests appear too,
    // under the path without its leading slash.
    log.Add(entry);
    controls.WaitBeforeAnswer(logged, pattern);
    if (auto fault = controls.FaultReply(logged, pattern)) return fault;
    if (request.method != "GET") return PlainReply(405, "the web app answers GET only");

    if (exec) {
        const std::string_view id =
            path.substr(std::string_view(kExecPrefix).size(),
                        path.size() - std::string_view(kExecPrefix).size() - kExecSuffix.size());
        if (id != kDemoDeploymentId) return PlainReply(404, "no such deployment");
        Reply redirect = PlainReply(302, "moved");
        redirect.headers.emplace_back("Location", std::string(kContentPath) + "?user_content_key=" +
                                                      kContentKey + "&lib=tessel");
        return redirect;
    }
    Reply reply;
    // Body takes the lock itself and Serve holds none, so a text set during the wait above is the
    // one served.
    reply.body = Body();
    return reply;
}

}  // namespace services
