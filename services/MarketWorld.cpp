/*
 * Makes up a market and a world map around the players' real lands without storing anything. A
 * cell's content comes from the player who owns land there, else from a hash of its coordinates,
 * else it is free. LandsForSale collects its offers by asking LandAt for each cell, so the list
 * and the single lookup agree. Plant offers are computed from their place in a fixed table. Sale
 * times are counted back from the given moment, so an offer keeps the same age however long the
 * services run.
 */
#include "services/MarketWorld.h"

#include <array>
#include <chrono>

namespace services {

namespace {

// Two digits that read as each rarity class, common to mythic.
constexpr std::array<int, 4> kRarityDigits = {17, 72, 93, 99};

// A fixed mix of a cell's two numbers: the same cells hold the same lands on every run.
std::uint32_t CellHash(int x, int y) {
    // The arithmetic is unsigned so that overflow wraps in a defined way, which signed ints would
    // not do.
    std::uint32_t h = static_cast<std::uint32_t>(x + 97) * 2654435761u;
    h ^= static_cast<std::uint32_t>(y + 193) * 2246822519u;
    h ^= h >> 15;
    h *= 3266489917u;
    return h ^ (h >> 13);
}

// Derives a stable address from the cell's hash: the 8 characters of the prefix plus 34 generated
// hex digits make 42, that is "0x" and 40 digits.
std::string SellerAddress(std::uint32_t hash) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string address = "0x5e11e7";
    std::uint32_t value = hash;
    while (address.size() < 42) {
        value = value * 1664525u + 1013904223u;
        // Takes bits 24 to 27, because the low bits of such a generator repeat after very few
        // steps.
        address += kHex[(value >> 24) & 15];
    }
    return address;
}

// Each of the nine low bits switches one element: bits 5 (binary 101) give fire and ice.
void SetElements(Elements& e, std::uint32_t bits) {
    e.fire = bits & 1;
    e.water = bits & 2;
    e.ice = bits & 4;
    e.wind = bits & 8;
    e.electro = bits & 16;
    e.parasite = bits & 32;
    e.light = bits & 64;
    e.dark = bits & 128;
    e.metal = bits & 256;
}

int ElementCount(const Elements& e) {
    return int(e.fire) + e.water + e.ice + e.wind + e.electro + e.parasite + e.light + e.dark +
           e.metal;
}

std::int64_t Seconds(TimePoint now) {
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::optional<MapLand> PlayerLandAt(const World& world, int x, int y) {
    for (const auto& player : world.players) {
        for (const auto& land : player.lands) {
            // Starter lands are skipped, so a player's claimed one does not make that player the
            // owner of the shared cell 0,0.
            if (land.x != x || land.y != y || land.isDefaultLand) continue;
            // Status 1 marks a land as for sale. The land is copied, so callers can change the
            // result without touching the player's data.
            MapLand found{land, player.publicAddress, land.status == 1};
            return found;
        }
    }
    return std::nullopt;
}

// One cell in five holds a seller's land; a third of those are for sale.
std::optional<MapLand> SellerLandAt(int x, int y, TimePoint now) {
    const std::uint32_t h = CellHash(x, y);
    // The origin is kept out whatever its hash, because LandAt hands it out as the starter land.
    if (h % 5 != 0 || (x == 0 && y == 0)) return std::nullopt;
    MapLand cell;
    const int rarity = static_cast<int>((h >> 4) % 4);
    // An id's 7th and 8th digits carry its rarity, as the players' ids do.
    cell.land.landId = (100000 + (h >> 8) % 900000) * 100 + kRarityDigits[rarity];
    cell.land.rarity = rarity;
    cell.land.x = x;
    cell.land.y = y;
    // Combining two separate groups of nine hash bits with "and" leaves each element set about one
    // time in four, so lands with few or no elements are common.
    SetElements(cell.land.elements, (h >> 11) & 0x1ff & ((h >> 20) & 0x1ff));
    const int n = ElementCount(cell.land.elements);
    // A land with two elements gets 25 and 4; one without elements gets 15 and 2.
    cell.land.capacity = {5 * n + 15, n + 2};
    cell.ownerId = SellerAddress(h);
    cell.forSale = (h >> 7) % 3 == 0;
    if (cell.forSale) {
        // The age comes from the hash and stays below 200000 seconds, a little over two days.
        cell.timeSell = Seconds(now) - static_cast<std::int64_t>((h >> 9) % 200000);
        cell.startingPrice = 100 + static_cast<int>((h >> 3) % 900);
        // The price either stays flat or ends 250 above its start.
        cell.endingPrice = (h >> 5) % 2 ? cell.startingPrice : cell.startingPrice + 250;
    }
    return cell;
}

}  // namespace

std::optional<MapLand> LandAt(const World& world, int x, int y, TimePoint now) {
    if (x < -kMapHalf || x > kMapHalf || y < -kMapHalf || y > kMapHalf) return std::nullopt;
    // Players' lands come first, so they hide a seller's land that the hash would put on the same
    // cell.
    if (auto own = PlayerLandAt(world, x, y)) {
        if (own->forSale) {
            // A player's offer is shown as one hour old at a flat price of 500.
            own->timeSell = Seconds(now) - 3600;
            own->startingPrice = own->endingPrice = 500;
        }
        return own;
    }
    if (auto seller = SellerLandAt(x, y, now)) return seller;
    // What remains is a free cell, which carries its coordinates and no sale; at 0,0 it becomes
    // the starter land with its own capacity.
    MapLand free;
    free.land.x = x;
    free.land.y = y;
    free.land.isDefaultLand = x == 0 && y == 0;
    if (free.land.isDefaultLand) free.land.capacity = {5, 0};
    return free;
}

// Walks the map in a fixed order, x first and then y, which keeps the pages cut from the list
// consistent between requests while the players' lands stay the same.
std::vector<MapLand> LandsForSale(const World& world, TimePoint now) {
    std::vector<MapLand> lands;
    for (int x = -kMapHalf; x <= kMapHalf; ++x) {
        for (int y = -kMapHalf; y <= kMapHalf; ++y) {
            auto cell = LandAt(world, x, y, now);
            if (cell && cell->forSale) lands.push_back(std::move(*cell));
        }
    }
    return lands;
}

std::vector<PlantOffer> PlantOffers(int type, TimePoint now) {
    struct Kind {
        const char* picture;
        const char* element;
    };
    // An entry's position sets its id, stats, age and prices. Adding at the end keeps the existing
    // offers as they are, while inserting earlier shifts those behind it. A picture may appear
    // twice, as its two positions give different ids.
    static constexpr std::array kPlants = {
        Kind{"water_lily", "water"},    Kind{"frost_fern", "ice"},
        Kind{"ember_bloom", "fire"},    Kind{"gale_reed", "wind"},
        Kind{"spark_seedling", "fire"}, Kind{"night_shade", "dark"},
        Kind{"mire_vine", "parasite"},  Kind{"volt_cactus", "electro"},
        Kind{"iron_thistle", "metal"},  Kind{"dew_moss", "light"},
        Kind{"water_lily", "water"},    Kind{"ember_bloom", "fire"},
    };
    static constexpr std::array kTrees = {
        Kind{"MotherTree_Sakura", "light"}, Kind{"MotherTree_Oak", "wind"},
        Kind{"MotherTree_Sakura", "water"}, Kind{"MotherTree_Oak", "metal"},
        Kind{"MotherTree_Sakura", "fire"},  Kind{"MotherTree_Oak", "dark"},
    };
    std::vector<PlantOffer> offers;
    const auto add = [&](const Kind& kind, int i) {
        PlantOffer offer;
        offer.type = type;
        const int rarity = i % 4;
        // For a plant at i = 1 the rarity digits are 72 and the id is 4100007200001007, with 72 as
        // its 7th and 8th digits. The cast matters because 99 * 100000000 does not fit a 32-bit
        // int.
        offer.id = (type == 2 ? 9100000000000000 : 4100000000000000) +
                   static_cast<std::int64_t>(kRarityDigits[rarity]) * 100000000 + 1000 * i + 7;
        offer.iconUrl = std::string("pictures/plants/") + kind.picture + ".svg";
        offer.element = kind.element;
        offer.damagePhysics = 40 + 13 * i;
        offer.damageHpLoss = 5 + 3 * i;
        offer.damageMagic = 20 + 7 * i;
        offer.damagePure = 2 + i;
        offer.defPhysics = 30 + 11 * i;
        offer.hp = 300 + 45 * i;
        offer.farm = type == 2 ? FarmRate{60 + 5 * i, 8} : FarmRate{20 + 2 * i, 4};
        // Ages grow with the square of the position: 10 minutes for the first offer, 40 for the
        // second and 86400 seconds, one day, for the twelfth.
        offer.timeSell = Seconds(now) - 600 * (i + 1) * (i + 1);
        offer.startingPrice = 150 + 40 * i;
        // Positions 0, 3, 6 and so on end 100 higher, so the first goes from 150 to 250; the
        // others stay flat.
        offer.endingPrice = i % 3 ? offer.startingPrice : offer.startingPrice + 100;
        offers.push_back(std::move(offer));
    };
    // Type 2 lists the mother trees, and any other value gets the plants.
    if (type == 2) {
        for (std::size_t i = 0; i < kTrees.size(); ++i)
            add(kTrees[i], static_cast<int>(i));
    } else {
        for (std::size_t i = 0; i < kPlants.size(); ++i)
            add(kPlants[i], static_cast<int>(i));
    }
    return offers;
}

}  // namespace services
