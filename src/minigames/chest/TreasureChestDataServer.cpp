/*
 * Reads the chest maps from the assets into a list and hands out the front one, so the second map
 * is played when the first cannot be read.
 */
#include "minigames/chest/TreasureChestDataServer.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

std::string TreasureChestDataServer::GetMap() const {
    if (mapDataList.empty()) {
        engine::Log::Error("TreasureChestDataServer: no map");
        return {};
    }
    return mapDataList.front();
}

void TreasureChestDataServer::LoadAssetMaps() {
    // Loading again replaces the list instead of adding duplicates.
    mapDataList.clear();
    for (const char* path : kAssetMaps) {
        if (auto text = engine::Resources::LoadText(path)) {
            mapDataList.push_back(std::move(*text));
        } else {
            engine::Log::Error(std::string("TreasureChestDataServer: cannot read ") + path);
        }
    }
}
