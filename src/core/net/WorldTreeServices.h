#pragma once
// Call sites of the world tree's backend requests (see FarmingServices).
#include "core/net/ResClient.h"

class WorldTreeServices {
public:
    using Callback = ResClient::Callback;

    static void RequestDatas(Callback success, Callback error);
    static void RequestGiveWater(int water, Callback success, Callback error);
    static void RequestClaimReward(int type, Callback success, Callback error);
};
