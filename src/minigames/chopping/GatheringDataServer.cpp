/*
 * Reads the map texts from the game's assets and hands out one at random. LoadAssetMaps, or
 * whoever fills the lists, must run before GetMap, which draws from the second list only.
 */
#include "minigames/chopping/GatheringDataServer.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"

namespace Dravik::Tessel {

std::string GatheringDataServer::GetMap() const {
    if (mapDataListV2.empty()) {
        engine::Log::Error("GatheringDataServer has no map of the second version");
        return {};
    }
    const int count = static_cast<int>(mapDataListV2.size());
    // Range must leave out count, or the index could pass the end.
    return mapDataListV2[static_cast<size_t>(engine::Random::Shared().Range(0, count))];
}

namespace {

// An unreadable file is skipped, so the list can be shorter than the paths, and an index in one
// need not match the other.
template <std::size_t N>
std::vector<std::string> Load(const std::array<const char*, N>& paths) {
    std::vector<std::string> texts;
    for (const char* path : paths) {
        if (auto text = engine::Resources::LoadText(path))
            texts.push_back(std::move(*text));
        else
            engine::Log::Error(std::string("GatheringDataServer: cannot read ") + path);
    }
    return texts;
}

}  // namespace

void GatheringDataServer::LoadAssetMaps() {
    mapDataList = Load(kAssetMaps);
    mapDataListV2 = Load(kAssetMapsV2);
}

}  // namespace Dravik::Tessel
