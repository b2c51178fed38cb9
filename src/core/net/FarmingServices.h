#pragma once
// Call sites of the farm's backend requests: each joins Config::LINK_API and one path, puts its
// arguments into a query or a JSON body and starts the request without waiting, handing the
// callbacks on to the REST client (success: the reply body; error: the transport error text).
#include <string>

#include "core/net/ResClient.h"

class FarmingServices {
public:
    using Callback = ResClient::Callback;

    static void RequestClaimDefaultLand(Callback success);
    static void RequestMyDefaultLand(Callback success, Callback error);
    // The login road also passes an error callback, so that a failure ends it.
    static void RequestFarmStatus(Callback success, Callback error = nullptr);
    static void RequestWeather(Callback success, Callback error);
    // `data` is the query as given.
    static void RequestMyLands(ResClient::Data data, Callback success, Callback error);
    // The whole list of free slots: the page is not sent (the slot chooser pages it itself).
    static void RequestChoseLands(int offsetPage, Callback success, Callback error);
    // A page of farms, filtered by the player model's plant filters that are set.
    static void RequestFarms(int offsetPage, Callback success, Callback error);
    static void RequestFarmsStats(Callback success, Callback error);
    static void RequestMyTools(Callback success, Callback error);
    static void RequestHarvestAll(Callback success, Callback error);
    static void RequestHarvestPlant(const std::string& plantId, Callback success, Callback error);
    static void RequestDeactive(const std::string& farmId, Callback success, Callback error);
    static void RequestApplyTool(const std::string& farmId, int toolId, Callback success,
                                 Callback error);
    // `landId` must be a decimal 64-bit number; anything else is logged, shows the "Error"
    // toast and sends nothing.
    static void RequestDeactiveLand(const std::string& landId, Callback success, Callback error);
    static void RequestRemovePlant(const std::string& farmId, Callback success, Callback error);

    // The query of RequestFarms for a page (exposed for tests of its order).
    static ResClient::Data FarmsQuery(int offsetPage);
};
