/*
 * Helpers that turn members of an offer's JSON into texts, numbers and objects, falling back to an
 * empty object or 0 instead of failing, plus two routines that run on after the caller has moved
 * on. The routines hold their targets by Ref and test them again after the wait, since a row can
 * be destroyed meanwhile.
 */
#include "farm/market/OfferRow.h"

#include <charconv>

#include "core/net/ReplyEnvelope.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace OfferRow {

std::string PriceText(const nlohmann::ordered_json& offer) {
    const std::string start = ReplyEnvelope::Text(offer, "startingPrice");
    const std::string end = ReplyEnvelope::Text(offer, "endingPrice");
    return start == end ? start : start + " - " + end;
}

const nlohmann::ordered_json& Object(const nlohmann::ordered_json& node, const char* key) {
    // Static, so the reference returned for a missing member outlives the call. A found member is
    // a reference into node, which must outlive its use.
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    if (!node.is_object()) return empty;
    const auto it = node.find(key);
    return it != node.end() && it->is_object() ? *it : empty;
}

std::int64_t Number(const nlohmann::ordered_json& offer, std::string_view key) {
    const std::string text = ReplyEnvelope::Text(offer, key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to parse: "12" gives 12, while "12a", an empty text or a value beyond 64
    // bits gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

engine::Routine ShowNextFrame(engine::Ref<engine::ui::Text> label, std::string text) {
    if (!label) co_return;
    label->setText(std::move(text));
    label->gameObject().SetActive(false);
    co_await engine::NextFrame();
    if (label) label->gameObject().SetActive(true);
}

engine::Routine Grow(engine::Ref<engine::ui::RectTransform> row, int index) {
    co_await engine::WaitSeconds(kStagger * static_cast<float>(index));
    if (row) engine::Tweens::Scale(*row, 1.f, kGrowTime).SetEase(engine::Ease::OutCirc);
}

}  // namespace OfferRow
