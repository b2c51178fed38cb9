/*
 * Turns settings text into the static integers, one key at a time, so a bad entry zeroes its own
 * field and leaves the others alone.
 */
#include "gathering/trip/launcher/MiniGameData.h"

#include <charconv>

#include "engine/base/Log.h"

namespace {

std::int32_t Read(const MiniGameData::Settings& data, const char* key) {
    auto it = data.find(key);
    std::int32_t value = 0;
    if (it == data.end() || !MiniGameData::ParseInt(it->second, value)) {
        engine::Log::Warning(std::string("MiniGameData: no integer under ") + key);
        // Not `value`: a text such as "30%" fails the parse after 30 has already been written
        // there.
        return 0;
    }
    return value;
}

}  // namespace

bool MiniGameData::ParseInt(const std::string& text, std::int32_t& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up, so "30%", an empty text or a leading space all fail.
    return error == std::errc() && end == last && first != last;
}

void MiniGameData::InitData(const Settings& data) {
    MiniGame = Read(data, "minigameFirst");
    RateFishing = Read(data, "ratioFishing");
    RateGathering = Read(data, "ratioGathering");
    RateMining = Read(data, "ratioMining");
    RateEventMonster = Read(data, "ratioEventMonster");
    RateEventBad = Read(data, "ratioEventBad");
}
