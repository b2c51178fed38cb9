#pragma once
// What the marketplace's land and plant rows share: the price text, the one-frame hide that
// refreshes a text's layout, and the staggered grow into view.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace OfferRow {

inline constexpr float kStagger = 0.1f;
inline constexpr float kGrowTime = 0.3f;

// "startingPrice" alone when both prices read the same, else "a - b".
std::string PriceText(const nlohmann::ordered_json& offer);
// The member when it is an object, else an empty object.
const nlohmann::ordered_json& Object(const nlohmann::ordered_json& node, const char* key);
// The member's digits as a number; 0 when it is missing or no whole number.
std::int64_t Number(const nlohmann::ordered_json& offer, std::string_view key);
// Sets the text, hides it and shows it again one frame later.
engine::Routine ShowNextFrame(engine::Ref<engine::ui::Text> label, std::string text);
// Waits index x kStagger s of game time, then scales the row to 1 over kGrowTime.
engine::Routine Grow(engine::Ref<engine::ui::RectTransform> row, int index);

}  // namespace OfferRow
