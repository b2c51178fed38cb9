#pragma once
// The chest game's map layouts: WorldData texts, the first of which the game plays.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class TreasureChestDataServer : public engine::Component {
public:
    // The chest maps among the game's assets, in the order they are listed.
    static constexpr std::array<const char*, 2> kAssetMaps = {"maps/chest/chest_small.json",
                                                              "maps/chest/chest_medium.json"};

    TreasureChestDataServer() = default;
    TreasureChestDataServer(const TreasureChestDataServer&) = default;

    std::vector<std::string> mapDataList;

    // The first map text; with none, an error line and an empty text (read as an empty map).
    std::string GetMap() const;
    // Fills mapDataList with the asset maps that can be read (an error line for each other).
    void LoadAssetMaps();

    std::string typeName() const override { return "TreasureChestDataServer"; }
};
