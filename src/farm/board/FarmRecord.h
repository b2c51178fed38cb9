#pragma once
// Reading the farm record (one element of the "v2/farms/" list) safely: every key may be missing
// or of the wrong type, and the reader falls back instead of throwing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/player/DateTime.h"

namespace FarmRecord {

using Json = nlohmann::ordered_json;

// Stage ranks that order a page; a record without a plant has the rank of "add".
const std::map<std::string, int>& Filters();
int Rank(const Json& record);
// Planted farms first by stage, slots without a plant last; equal ranks keep their order.
void SortByRank(std::vector<Json>& records);

bool HasPlant(const Json& record);
std::string Text(const Json& record, std::string_view key);
bool Flag(const Json& record, std::string_view key);
// An integer member (whole JSON numbers, or digit texts); `fallback` otherwise.
std::int64_t Integer(const Json& record, std::string_view key, std::int64_t fallback = 0);
// The farm id, "_id" as plain text.
std::string Id(const Json& record);
// The plant id exactly, from a JSON integer or a digit text.
std::optional<std::int64_t> PlantId(const Json& record);
// "plantId" as its JSON text.
std::string PlantIdText(const Json& record);
std::string Location(const Json& record);
std::string InfoLe(const Json& record);

// A date member cut at its first "."; missing, null, "null" or unreadable reads as nothing.
std::optional<DateTime> Date(const Json& record, std::string_view key);

// The text of the time-to-harvest holder, or nothing when the harvest sign shows instead.
// `now` is the server clock.
std::optional<std::string> HarvestAreaText(const Json& record, const DateTime& now);
// Seconds rounded half to even and never below 0, for the countdown texts.
std::int64_t WholeSeconds(double seconds);

// The season picture "season/New_" + season, or "" when the season name holds anything but
// letters, digits, "_" and "-" (it comes from the backend and must not walk the asset folders).
std::string SeasonPicturePath(std::string_view season);

// A path segment with every byte outside the unreserved set percent-encoded.
std::string EncodeSegment(std::string_view text);

}  // namespace FarmRecord
