#pragma once
// One node entry of a route layer (one per column): its type, its skip and start fees in stamina,
// and the columns of the next layer it leads to (read only by the layered-text builder).
// JSON: {"nodeType": n, "SkipLE": n, "startGameStaminaFee": n, "outGoing": [n, ...]}; missing
// keys keep the defaults.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gathering/config/MiniGameType.h"

namespace Dravik::Tessel {

class MiniGameData {
public:
    virtual ~MiniGameData() = default;

    MiniGameType nodeType = MiniGameType::Chopping;
    std::int32_t SkipLE = 50;
    std::int32_t startGameStaminaFee = 0;
    std::vector<std::int32_t> outGoing;
};

// Kinds of entry with nothing of their own; nothing makes them.
class Mini_ChoppingData : public MiniGameData {};
class Mini_FishingData : public MiniGameData {};
class Mini_MiningData : public MiniGameData {};

void to_json(nlohmann::ordered_json& json, const MiniGameData& data);
void from_json(const nlohmann::ordered_json& json, MiniGameData& data);

}  // namespace Dravik::Tessel
