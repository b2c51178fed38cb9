#pragma once
// The prototype launcher's settings for the process: which game comes first (0 fishing,
// 1 chopping, any other value mining) and the drop rates in percent, stored only. Not the route
// model's node record of the same name (Dravik::Tessel::MiniGameData).
#include <cstdint>
#include <map>
#include <string>

class MiniGameData {
public:
    using Settings = std::map<std::string, std::string>;

    inline static std::int32_t MiniGame = 0;
    inline static std::int32_t RateFishing = 0;
    inline static std::int32_t RateGathering = 0;
    inline static std::int32_t RateMining = 0;
    inline static std::int32_t RateEventMonster = 0;
    inline static std::int32_t RateEventBad = 0;

    // Each field from its key ("minigameFirst", "ratioFishing", "ratioGathering", "ratioMining",
    // "ratioEventMonster", "ratioEventBad"); a missing key or a text that is not a decimal
    // integer gives 0, with a warning.
    static void InitData(const Settings& data);
    // The integer of a settings text, or none.
    static bool ParseInt(const std::string& text, std::int32_t& value);
};
