#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/Records.h"
#include "services/World.h"

namespace services {

// The world map is 33 by 33 lands, -16..16 on both axes.
inline constexpr int kMapHalf = 16;

// One land of the world map as the lookup and the marketplace see it.
struct MapLand {
    Land land;
    std::string ownerId;  // "" for a land nobody owns
    bool forSale = false;
    // Set for a land offered on the marketplace.
    std::int64_t timeSell = 0;
    int startingPrice = 0;
    int endingPrice = 0;
};

// A plant or mother tree offered on the marketplace.
struct PlantOffer {
    std::int64_t id = 0;
    int type = 1;  // 1 plant, 2 mother tree
    std::string iconUrl;
    std::string element;
    int damagePhysics = 0, damageHpLoss = 0, damageMagic = 0, damagePure = 0;
    int defPhysics = 0, hp = 0;
    FarmRate farm;
    std::int64_t timeSell = 0;
    int startingPrice = 0;
    int endingPrice = 0;
};

// The land at a cell: a player's own land there (its owner's address), else a land of the
// stand-in sellers that some cells hold (the same for every run), else a free land with no token.
// Cells off the map give none. The default land at 0,0 has no owner.
std::optional<MapLand> LandAt(const World& world, int x, int y, TimePoint now);
// Lands offered on the marketplace: the players' lands for sale, then the sellers', by cell.
std::vector<MapLand> LandsForSale(const World& world, TimePoint now);
// Plants (type 1) or mother trees (type 2) offered on the marketplace.
std::vector<PlantOffer> PlantOffers(int type, TimePoint now);

}  // namespace services
