/*
 * Returns a random entry of a list of layout texts.
 */
#include "minigames/mining/MiningDataServer.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Dravik::Tessel {

std::string MiningDataServer::GetMap() const {
    if (mapDataList.empty()) {
        engine::Log::Error("MiningDataServer has no map");
        return {};
    }
    const int count = static_cast<int>(mapDataList.size());
    // The upper bound is exclusive: three texts give an index from 0 to 2.
    return mapDataList[static_cast<size_t>(engine::Random::Shared().Range(0, count))];
}

}  // namespace Dravik::Tessel
