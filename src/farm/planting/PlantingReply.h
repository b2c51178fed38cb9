#pragma once
// The small replies of planting: "my-default-land" ({"hasDefaultLand"}) and a new farm's
// ("data"."plantType", present only for a new farm).
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace PlantingReply {

// "data"."hasDefaultLand" is true.
bool HasDefaultLand(const nlohmann::ordered_json& reply);
// "data"."plantType" when the reply has one.
std::optional<std::int64_t> PlantType(const nlohmann::ordered_json& reply);

}  // namespace PlantingReply
