#pragma once

// The records of the farming world, one struct per kind of thing a reply describes. Field names
// follow the reply keys; each comment says what the client does with it. Endpoints that send a
// record write it from these fields, so the world stays the one source of every reply.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/TimeText.h"

namespace services {

// The nine element flags of a land ("fire", "water", ... "metal"), each sent as 1 or 0.
struct Elements {
    bool fire = false;
    bool water = false;
    bool ice = false;
    bool wind = false;
    bool electro = false;
    bool parasite = false;
    bool light = false;
    bool dark = false;
    bool metal = false;
};

// {"plant", "motherTree"}: how many of each a land holds, or holds now.
struct PlantCounts {
    int plant = 0;
    int motherTree = 0;
};

// {"le", "hours"}: LE earned per growing period of so many hours.
struct FarmRate {
    int le = 0;
    int hours = 0;
};

enum class ToolKind : int { SmallPot = 1, Pot = 2, Water = 3, Crow = 4, GreenHouse = 5 };

// An owned tool ("my-tools"): usable while usages > 0.
struct Tool {
    int toolId = 0;
    int usages = 0;
};

// A tool working on a farm: "type" is "POT" or "WATER".
struct ActiveTool {
    std::string type;
    int id = 0;
    int count = 0;
};

// An owned land ("my-lands"; also the lookup map and the free slots).
struct Land {
    std::int64_t landId = 0;  // 0: no land token
    bool isDefaultLand = false;
    int status = 0;  // 0 idle, 1 for sale, 2 in use
    int rarity = 0;  // 0..3
    int x = 0;
    int y = 0;
    Elements elements;
    PlantCounts capacity;
    PlantCounts totalFarming;
};

// An owned plant or mother tree ("my-plants"); the id's digits 7-8 carry its rarity.
struct Plant {
    std::int64_t plantId = 0;
    int type = 1;  // 1 plant, 2 mother tree
    std::string iconUrl;
    std::string element;  // "fire", "water", ...
    FarmRate farmConfig;
    int status = 0;  // 0 idle, 1 for sale, 2 farming
};

// An owned sunflower kind ("my-sunflowers").
struct Sunflower {
    int sunflowerId = 0;
    int plantType = 1;  // 1 sapling, else mama
    int usages = 0;
    int total = 0;
    FarmRate rate;
};

// A farm slot on a land ("v2/farms/"): empty until something is planted in it.
struct Farm {
    std::string id;  // "_id"
    std::int64_t landId = 0;
    std::optional<std::int64_t> plantId;  // planted plant or mother tree
    std::optional<int> sunflowerId;       // planted sunflower
    std::string stage = "new";            // "new", "farming", "paused", "cancelled"
    int totalHarvest = 0;                 // LE ready to harvest
    bool hasSynergy = false;
    bool hasCrow = false;
    bool needWater = false;
    std::vector<ActiveTool> activeTools;
    std::optional<TimePoint> startTime;
    std::optional<TimePoint> harvestTime;
    std::optional<TimePoint> pausedTime;
    std::optional<TimePoint> cancelAt;
};

// One milestone of the world tree: "notfinish", "finish" (claimable) or "claimed".
struct Milestone {
    std::string status = "notfinish";
    int target = 0;
    int type = 0;
};

// The world tree as one player sees it ("world-tree/datas").
struct WorldTree {
    int totalWater = 0;
    int myWater = 0;
    bool yesterdayReward = false;
    bool rewardAvailable = false;
    int level = 0;  // 0..6
    std::vector<Milestone> reward;
};

// Totals of "farming-stats" that are not derived from the farms.
struct FarmingTotals {
    int qbxToFarm = 0;
    int qbxMyFarmed = 0;
    int seedsMyFarmed = 0;
};

// A shop article ("available-tools", "sunflowers").
struct Article {
    int id = 0;
    std::string name;
    std::string description;
    int usages = 0;
    int price = 0;     // LE per unit
    int duration = 0;  // days; <= 0 shown as "-"
    std::string type;  // "BOX" marks a sun box
};

struct Player {
    std::string id;
    std::string publicAddress;
    std::vector<std::string> refreshTokens;
    int leWallet = 0;
    FarmingTotals totals;
    std::vector<Land> lands;
    std::vector<Plant> plants;
    std::vector<Sunflower> sunflowers;
    std::vector<Farm> farms;
    std::vector<Tool> tools;
    WorldTree worldTree;
};

// Today's weather ("weather-today"): its description lists effects as "+..." and "-..." parts
// separated by ";".
struct Weather {
    std::string name;
    std::string season;
    std::string description;
};

// What "farm-status" answers: whether the player's access group is open, and when the next opens.
// Absent optionals are left out of the reply, as the client tells the panels apart by them.
struct AccessGate {
    int status = 1;  // 1 admitted, anything else closed
    std::string version = "2.6.3";
    std::optional<int> currentGroup;
    std::optional<int> totalGroup;
    std::optional<int> inGroup;
    std::optional<TimePoint> nextGroup;
};

}  // namespace services
