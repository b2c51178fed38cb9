/*
 * Reads single values from the "data" object of a planting reply, without throwing when "data" is
 * missing.
 */
#include "farm/planting/PlantingReply.h"

#include "farm/board/JsonField.h"

namespace PlantingReply {

bool HasDefaultLand(const nlohmann::ordered_json& reply) {
    return JsonField::Flag(JsonField::Member(reply, "data"), "hasDefaultLand");
}

std::optional<std::int64_t> PlantType(const nlohmann::ordered_json& reply) {
    const auto& data = JsonField::Member(reply, "data");
    // None means the key is absent, which callers can tell apart from a type of 0.
    if (!data.is_object() || !data.contains("plantType")) return std::nullopt;
    return JsonField::Integer(data, "plantType");
}

}  // namespace PlantingReply
