/*
 * Starts the farm's backend requests by pairing a path from Config with a verb, and passes the
 * caller's callbacks to the shared REST client. Reads go out as GET; claiming, harvesting and
 * deactivating a farm as POST; applying a tool and removing a land or plant as PUT. Arguments
 * travel in the query, the path or a JSON body, and nullptr stands where there are none. Nothing
 * is stored here, though the farm list takes its filters from the player model at the moment of
 * the call.
 */
#include "core/net/FarmingServices.h"

#include "core/foundation/StringExtension.h"
#include "core/net/Config.h"
#include "core/net/ReplyEnvelope.h"
#include "core/player/UserModel.h"
#include "engine/base/Log.h"

namespace {

std::string Url(const std::string& path) {
    // LINK_API is read on each call, so requests started after Config::Load use the loaded
    // address. No separator is added, so a path must not begin with "/".
    return Config::LINK_API + path;
}

ResClient& Client() {
    return ResClient::Instance();
}

}  // namespace

void FarmingServices::RequestClaimDefaultLand(Callback success) {
    // No error callback is handed over, so a caller cannot learn of a failed claim through this
    // method.
    Client().PostRequest(Url(Config::CLAIM_DEFAULT_LAND), nullptr, std::move(success));
}

void FarmingServices::RequestMyDefaultLand(Callback success, Callback error) {
    Client().GetRequest(Url(Config::MY_DEFAULT_LAND), nullptr, std::move(success),
                        std::move(error));
}

void FarmingServices::RequestFarmStatus(Callback success, Callback error) {
    // The error callback may be empty, as the header defaults it to nullptr; it is passed on
    // without a test.
    Client().GetRequest(Url(Config::FARM_STATUS), nullptr, std::move(success), std::move(error));
}

void FarmingServices::RequestWeather(Callback success, Callback error) {
    Client().GetRequest(Url(Config::WEATHER_TODAY), nullptr, std::move(success), std::move(error));
}

void FarmingServices::RequestMyLands(ResClient::Data data, Callback success, Callback error) {
    Client().GetRequest(Url(Config::MY_LANDS), std::move(data), std::move(success),
                        std::move(error));
}

void FarmingServices::RequestChoseLands(int /*offsetPage*/, Callback success, Callback error) {
    Client().GetRequest(Url(Config::FREE_SLOTS), nullptr, std::move(success), std::move(error));
}

ResClient::Data FarmingServices::FarmsQuery(int offsetPage) {
    const auto& user = Dravik::Tessel::UserModel::Instance();
    ResClient::Data query = ResClient::Data::object();
    // An unset filter is left out of the query altogether, not sent as an empty value. The filters
    // are added first and the paging last.
    if (!user.IdPlantFilter.empty()) query["plantId"] = user.IdPlantFilter;
    if (!user.TypePlantFilter.empty()) query["elements"] = user.TypePlantFilter;
    if (!user.RarityPlantFilter.empty()) query["rarities"] = user.RarityPlantFilter;
    // Pages count from 0 and the offset counts farms: with LIMIT_PAGE at 10, page 2 sends offset
    // 20 and limit 10.
    query["offset"] = offsetPage * Config::LIMIT_PAGE;
    query["limit"] = Config::LIMIT_PAGE;
    return query;
}

void FarmingServices::RequestFarms(int offsetPage, Callback success, Callback error) {
    // The query is built before the request starts, so a filter changed later affects only the
    // next call.
    Client().GetRequest(Url(Config::FARMS_V2), FarmsQuery(offsetPage), std::move(success),
                        std::move(error));
}

void FarmingServices::RequestFarmsStats(Callback success, Callback error) {
    Client().GetRequest(Url(Config::FARMING_STATS), nullptr, std::move(success), std::move(error));
}

void FarmingServices::RequestMyTools(Callback success, Callback error) {
    Client().GetRequest(Url(Config::MY_TOOLS), nullptr, std::move(success), std::move(error));
}

void FarmingServices::RequestHarvestAll(Callback success, Callback error) {
    // No ids are sent, so the choice of what to harvest is left to the backend.
    Client().PostRequest(Url(Config::HARVEST_ALL), nullptr, std::move(success), std::move(error));
}

void FarmingServices::RequestHarvestPlant(const std::string& plantId, Callback success,
                                          Callback error) {
    // The id is part of the path, so there is no body: id "42" gives "farms/42/harvest".
    Client().PostRequest(Url(std::string(Config::FARMS) + plantId + "/" + Config::HARVEST), nullptr,
                         std::move(success), std::move(error));
}

void FarmingServices::RequestDeactive(const std::string& farmId, Callback success, Callback error) {
    // DEACTIVATE carries its own final slash, so id "42" gives "farms/42/deactivate/".
    Client().PostRequest(Url(std::string(Config::FARMS) + farmId + "/" + Config::DEACTIVATE),
                         nullptr, std::move(success), std::move(error));
}

void FarmingServices::RequestApplyTool(const std::string& farmId, int toolId, Callback success,
                                       Callback error) {
    ResClient::Data body = ResClient::Data::object();
    // The farm id goes into the JSON as text and the tool id as a number; the two are not
    // interchangeable in the body.
    body["farmId"] = farmId;
    body["toolId"] = toolId;
    Client().PutRequest(Url(Config::APPLY_TOOL), std::move(body), std::move(success),
                        std::move(error));
}

void FarmingServices::RequestDeactiveLand(const std::string& landId, Callback success,
                                          Callback error) {
    engine::Log::Info("RequestDeactiveLand:" + landId);
    // Land ids run past 32 bits; they go out with all their digits.
    auto id = StringExtension::ToLong(landId);
    // On this way out neither callback runs, so a caller that waits for one of them gets only the
    // log entry and the toast.
    if (!id) {
        engine::Log::Error("RequestDeactiveLand: the land id is not a number; nothing sent");
        ReplyEnvelope::ShowError("The land's id cannot be read.");
        return;
    }
    ResClient::Data body = ResClient::Data::object();
    // The parsed number is stored, not the text, so the land id appears in the JSON without
    // quotes, unlike the farm ids in the other bodies.
    body["landId"] = *id;
    Client().PutRequest(Url(Config::DEACTIVATE_LAND), std::move(body), std::move(success),
                        std::move(error));
}

void FarmingServices::RequestRemovePlant(const std::string& farmId, Callback success,
                                         Callback error) {
    ResClient::Data body = ResClient::Data::object();
    // The plant is named by the farm it stands on; the id stays text and is not checked here, so
    // even an empty one is sent.
    body["farmId"] = farmId;
    Client().PutRequest(Url(Config::REMOVE_PLANT), std::move(body), std::move(success),
                        std::move(error));
}
