#include "minigames/chopping/GatheringDataServer.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Dravik::Tessel {

std::string GatheringDataServer::GetMap() const {
    if (mapDataListV2.empty()) {
        engine::Log::Error("GatheringDataServer has no map of the second version");
        return {};
    }
    const int count = static_cast<int>(mapDataListV2.size());
    return mapDataListV2[static_cast<size_t>(engine::Random::Shared().Range(0, count))];
}

}  // namespace Dravik::Tessel
