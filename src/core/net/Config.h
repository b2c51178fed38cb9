#pragma once
// Every built-in constant of the backend connection: the base address, the endpoint paths (each
// appended directly to LINK_API, which ends in "/"), the page size, the lookup map's half-width
// and the app version. The addresses are settings, read by Load; the rest never changes.
#include <string>

#include "core/foundation/AppVersion.h"

namespace engine {
class Settings;
}

class Config {
public:
    // Settings that feed the addresses below.
    static constexpr const char* kApiUrlSetting = "api-url";
    static constexpr const char* kExplorerUrlSetting = "explorer-url";
    static constexpr const char* kUpdateUrlSetting = "update-url";
    static constexpr const char* kClientAgentSetting = "client-agent";
    static constexpr const char* kRequestTimeoutSetting = "request-timeout";
    static constexpr const char* kConnectTimeoutSetting = "connect-timeout";
    // The route configuration's web app: host (and port) and deployment identifier.
    static constexpr const char* kRouteConfigHostSetting = "route-config-host";
    static constexpr const char* kRouteConfigIdSetting = "route-config-id";

    // The stand-in services as scripts/play starts them with --port=8443.
    static constexpr const char* kDefaultApiUrl = "https://127.0.0.1:8443/api/";
    static constexpr const char* kDefaultExplorerUrl = "https://explorer.tessel.example/address/";
    static constexpr const char* kDefaultUpdateUrl = "https://tessel.example/download";
    // The client identifier of the token refresh ("User-Agent"); the stand-in services expect
    // exactly this text (services::kDefaultClientAgent).
    static constexpr const char* kDefaultClientAgent = "TesselClient/2.6.3";
    // The stand-in's web app and its demo deployment (services::kDemoDeploymentId).
    static constexpr const char* kDefaultRouteConfigHost = "127.0.0.1:8443";
    static constexpr const char* kDefaultRouteConfigId =
        "tessel_demo_route_configuration_web_app_deployment_0123456789abcdefghijklm";

    inline static std::string LINK_API = kDefaultApiUrl;
    // An owner's address is appended to open its page on a public block explorer.
    inline static std::string LINK_BCSCAN = kDefaultExplorerUrl;
    // The app's web page, opened by the forced-update dialog.
    inline static std::string LINK_UPDATE = kDefaultUpdateUrl;
    inline static std::string CLIENT_AGENT = kDefaultClientAgent;
    // Seconds before a request that has not finished fails as a connection error.
    inline static double REQUEST_TIMEOUT = 30;
    inline static double CONNECT_TIMEOUT = 15;
    inline static std::string ROUTE_CONFIG_HOST = kDefaultRouteConfigHost;
    inline static std::string ROUTE_CONFIG_ID = kDefaultRouteConfigId;

    // "https://" + host + "/macros/s/" + deployment id + "/exec".
    static std::string RouteConfigUrl();

    static constexpr const char* AVAILABLE_TOOL = "available-tools";
    static constexpr const char* SUNFLOWERS = "sunflowers";
    static constexpr const char* MY_TOOLS = "my-tools";
    static constexpr const char* FARMING_STATS = "farming-stats";
    static constexpr const char* GET_PLANTS_FILTER_V2 = "get-plants-filter-v2";
    static constexpr const char* GET_LANDS_FILTER = "get-lands-filter";
    static constexpr const char* FARM_STATUS = "farm-status";
    static constexpr const char* FARMS_V2 = "v2/farms/";
    static constexpr const char* FARMS = "farms/";
    static constexpr const char* CLAIM_DEFAULT_LAND = "lands/claim-default";
    static constexpr const char* MY_LANDS = "my-lands";
    static constexpr const char* ADD_PLANT = "farm/add-plant";
    static constexpr const char* FREE_SLOTS = "farms/free-slots";
    static constexpr const char* MY_DEFAULT_LAND = "my-default-land";
    static constexpr const char* MY_PLANTS = "my-plants";
    static constexpr const char* MY_MATERIALS = "my-materials";
    static constexpr const char* MY_SUNFLOWERS = "my-sunflowers";
    static constexpr const char* WEATHER_TODAY = "weather-today";
    static constexpr const char* HARVEST = "harvest";
    static constexpr const char* HARVEST_ALL = "farms/harvest-all";
    static constexpr const char* APPLY_TOOL = "farms/apply-tool";
    static constexpr const char* DEACTIVATE = "deactivate/";
    static constexpr const char* DEACTIVATE_LAND = "farm/removeLand";
    static constexpr const char* REMOVE_PLANT = "farm/remove-plant";
    static constexpr const char* DAILY_QUEST = "daily-quest";
    static constexpr const char* BUY_TOOLS = "buy-tools";
    static constexpr const char* BUY_SUNFLOWERS = "buy-sunflowers";
    static constexpr const char* REGISTER = "captcha/register";
    static constexpr const char* VALIDATE = "captcha/validate";
    static constexpr const char* LAND = "land";
    static constexpr const char* FARM_OTHER = "farms/other";
    static constexpr const char* WORLDTREE_DATAS = "world-tree/datas";
    static constexpr const char* WORLDTREE_CLAIM_REWARD = "world-tree/claim-reward";
    static constexpr const char* WORLDTREE_GIVEWATERS = "world-tree/give-waters";
    static constexpr const char* WORLDTREE_CLAIM_YESTERDAY_REWARD =
        "world-tree/claim-yesterday-reward";
    static constexpr const char* GET_TOKEN_FROM_RT = "get-token-from-rt";

    static constexpr int LIMIT_PAGE = 10;
    static constexpr int MAP = 16;
    inline static const std::string VERSION{kAppVersion};

    // Reads the address and time-out settings (a web-app host or deployment id holding other
    // characters than a host or an id may is refused the same way) (the app calls it once after
    // loading its settings). A base address without its final "/" gets one; a setting that is not
    // an http(s) address is refused with a warning and the default kept.
    static void Load(const engine::Settings& settings);
    // Back to the built-in defaults (tests).
    static void Reset();
};
