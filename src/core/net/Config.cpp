/*
 * Fills the connection settings held in Config's static members, which the request code reads
 * directly. Load passes addresses, time-outs and the two route parts through helpers that fall
 * back to the built-in default with a warning, so one bad setting does not disturb the others. The
 * client identifier is taken as given. Reset puts the defaults back without reading any settings.
 */
#include "core/net/Config.h"

#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/device/Browser.h"

namespace {

// The client identifier names this build's version.
static_assert(std::string_view(Config::kDefaultClientAgent).ends_with(kAppVersion));

std::string AddressSetting(const engine::Settings& settings, const char* key, const char* def,
                           bool endsWithSlash) {
    std::string value = settings.GetString(key, def);
    if (!engine::Browser::IsWebAddress(value)) {
        engine::Log::Warning(std::string("Setting \"") + key +
                             "\" is not an http(s) address; using " + def);
        value = def;
    }
    if (endsWithSlash && value.back() != '/') value += '/';
    return value;
}

double SecondsSetting(const engine::Settings& settings, const char* key, double def) {
    double value = settings.GetDouble(key, def);
    // Zero is refused along with negative values.
    if (value <= 0) {
        engine::Log::Warning(std::string("Setting \"") + key + "\" must be above 0 seconds");
        return def;
    }
    return value;
}

// Letters, digits and the few characters of its kind; nothing that could change the address.
std::string PlainSetting(const engine::Settings& settings, const char* key, const char* def,
                         std::string_view extra) {
    std::string value = settings.GetString(key, def);
    // An empty value counts as bad too, since it would leave a gap in the address that
    // RouteConfigUrl builds.
    bool plain = !value.empty();
    for (char c : value) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // One character outside the letters, digits and extra set rejects the whole value; nothing
        // is stripped. With "-_" as extra, "ab-1" passes and "ab/1" falls back to the default, as
        // the slash would add a path segment.
        if (!alnum && extra.find(c) == std::string_view::npos) plain = false;
    }
    if (plain) return value;
    engine::Log::Warning(std::string("Setting \"") + key +
                         "\" holds characters it may not; using " + def);
    return def;
}

}  // namespace

std::string Config::RouteConfigUrl() {
    // Joined anew on each call, so it follows the latest Load or Reset; the scheme is fixed to
    // https.
    return "https://" + ROUTE_CONFIG_HOST + "/macros/s/" + ROUTE_CONFIG_ID + "/exec";
}

void Config::Load(const engine::Settings& settings) {
    LINK_API = AddressSetting(settings, kApiUrlSetting, kDefaultApiUrl, true);
    LINK_BCSCAN = AddressSetting(settings, kExplorerUrlSetting, kDefaultExplorerUrl, false);
    LINK_UPDATE = AddressSetting(settings, kUpdateUrlSetting, kDefaultUpdateUrl, false);
    CLIENT_AGENT = settings.GetString(kClientAgentSetting, kDefaultClientAgent);
    REQUEST_TIMEOUT = SecondsSetting(settings, kRequestTimeoutSetting, 30);
    CONNECT_TIMEOUT = SecondsSetting(settings, kConnectTimeoutSetting, 15);
    // The extra characters admit a port and a bracketed IPv6 host, such as "[::1]:8443". The
    // identifier below is held to a narrower set because it forms a single path segment.
    ROUTE_CONFIG_HOST =
        PlainSetting(settings, kRouteConfigHostSetting, kDefaultRouteConfigHost, ".-:[]");
    ROUTE_CONFIG_ID = PlainSetting(settings, kRouteConfigIdSetting, kDefaultRouteConfigId, "-_");
}

void Config::Reset() {
    LINK_API = kDefaultApiUrl;
    LINK_BCSCAN = kDefaultExplorerUrl;
    LINK_UPDATE = kDefaultUpdateUrl;
    CLIENT_AGENT = kDefaultClientAgent;
    // The time-outs 30 and 15 are also written out in Load and in the header's initialisers, so a
    // new default has to be changed in all three places.
    REQUEST_TIMEOUT = 30;
    CONNECT_TIMEOUT = 15;
    ROUTE_CONFIG_HOST = kDefaultRouteConfigHost;
    ROUTE_CONFIG_ID = kDefaultRouteConfigId;
}
