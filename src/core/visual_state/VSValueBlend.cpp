/*
 * Blends recorded values in two stages: each state's value is scaled by its weight, and the scaled
 * terms are then added into a sum that starts as none. Scale checks the declared type first, then
 * works on the alternative the value holds, and Add relies on terms of one property sharing that
 * alternative.
 */
#include "core/visual_state/VSValueBlend.h"

#include <cmath>

#include "core/visual_state/VSValueText.h"
#include "engine/base/Log.h"

namespace vask::vs2 {

// A kind listed here needs a matching branch in both Scale and Add, or its blend is lost.
bool VSValueBlend::Scales(const VSTypeInfo& type) {
    switch (type.kind) {
        case VSType::Bool:
        case VSType::Int:
        case VSType::Enum:
        case VSType::Float:
        case VSType::Double:
        case VSType::Vector2:
        case VSType::Vector3:
        case VSType::Color:
            return true;
        default:
            return false;
    }
}

VSValue VSValueBlend::Scale(const VSValue& value, float weight, const VSTypeInfo& type) {
    if (!Scales(type)) {
        engine::Log::Warning("Type: " + type.name + " is NOT supported, will return " +
                             VSValueText::Write(value));
        return value;
    }
    if (auto* b = As<bool>(value)) return *b && weight >= 0.5f;
    // Enumeration members take this branch too, as they are held as int. Halves round away from
    // zero: 10 at 0.25 is 2.5 and gives 3.
    if (auto* i = As<int32_t>(value))
        return static_cast<int32_t>(std::lround(static_cast<double>(*i) * weight));
    if (auto* f = As<float>(value)) return *f * weight;
    if (auto* d = As<double>(value)) return *d * weight;
    if (auto* v = As<engine::Vec2>(value)) return *v * weight;
    if (auto* v = As<engine::Vec3>(value)) return *v * weight;
    if (auto* c = As<engine::Color>(value))
        return engine::Color{c->r * weight, c->g * weight, c->b * weight, c->a * weight};
    // A value that is none, such as a record that failed to parse, stays none and Add skips it.
    return {};
}

void VSValueBlend::Add(VSValue& sum, const VSValue& term) {
    if (IsNone(term)) return;
    if (IsNone(sum)) {
        sum = term;
        return;
    }
    if (sum.index() != term.index()) return;
    // Flags combine with "or", so one true state with a weight of at least 0.5 makes the result
    // true.
    if (auto* b = std::get_if<bool>(&sum)) {
        *b = *b || std::get<bool>(term);
    } else if (auto* i = std::get_if<int32_t>(&sum)) {
        *i = static_cast<int32_t>(static_cast<int64_t>(*i) + std::get<int32_t>(term));
    } else if (auto* f = std::get_if<float>(&sum)) {
        *f += std::get<float>(term);
    } else if (auto* d = std::get_if<double>(&sum)) {
        *d += std::get<double>(term);
    } else if (auto* v2 = std::get_if<engine::Vec2>(&sum)) {
        *v2 += std::get<engine::Vec2>(term);
    } else if (auto* v3 = std::get_if<engine::Vec3>(&sum)) {
        *v3 += std::get<engine::Vec3>(term);
    } else if (auto* c = std::get_if<engine::Color>(&sum)) {
        const auto& t = std::get<engine::Color>(term);
        *c = {c->r + t.r, c->g + t.g, c->b + t.b, c->a + t.a};
    }
}

}  // namespace vask::vs2
