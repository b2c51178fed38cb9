/*
 * Hands out one of the loaded map texts, checking the index at the time of the call.
 */
#include "minigames/fishing/FishingDataServer.h"

#include "engine/base/Log.h"

std::string FishingDataServer::GetMap() const {
    if (SizeMap < 0 || size_t(SizeMap) >= mapDataList.size()) {
        engine::Log::Error("No fishing map at index " + std::to_string(SizeMap));
        return {};
    }
    return mapDataList[size_t(SizeMap)];
}
