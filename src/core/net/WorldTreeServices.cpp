/*
 * Starts the world tree's requests on the shared client: one GET without arguments and two JSON
 * requests with a single member each, for example {"amount":5} when `water` is 5.
 */
#include "core/net/WorldTreeServices.h"

#include "core/net/Config.h"

// `success` also runs for most non-zero statuses, so it has to check the status in the body.
void WorldTreeServices::RequestDatas(Callback success, Callback error) {
    ResClient::Instance().GetRequest(Config::LINK_API + Config::WORLDTREE_DATAS, nullptr,
                                     std::move(success), std::move(error));
}

void WorldTreeServices::RequestGiveWater(int water, Callback success, Callback error) {
    ResClient::Instance().PutRequest(Config::LINK_API + Config::WORLDTREE_GIVEWATERS,
                                     ResClient::Data{{"amount", water}}, std::move(success),
                                     std::move(error));
}

void WorldTreeServices::RequestClaimReward(int type, Callback success, Callback error) {
    ResClient::Instance().PutRequest(Config::LINK_API + Config::WORLDTREE_CLAIM_REWARD,
                                     ResClient::Data{{"type", type}}, std::move(success),
                                     std::move(error));
}
