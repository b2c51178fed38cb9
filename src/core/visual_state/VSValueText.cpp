/*
 * Converts between recorded values and their stored texts. Parse chooses its reader by the
 * declared type, while Write goes by the alternative the value holds, so the two have to agree on
 * field names and number forms. Failed readings end in a warning and a fallback value, so that
 * callers get a result without handling exceptions.
 */
#include "core/visual_state/VSValueText.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "core/foundation/StringExtension.h"
#include "engine/base/Log.h"

namespace vask::vs2 {
namespace {

using Json = nlohmann::json;

// std::to_chars gives the shortest text that reads back to the same double, whatever the locale.
// It writes no terminator, so the end comes from result.ptr; 32 characters are enough for this
// form.
std::string Number(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Kept apart from the double version because widening shows extra digits: 0.1f is written "0.1"
// here, but would become "0.10000000149011612" as a double.
std::string Number(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The record's fields in their order, for reading and writing.
const std::vector<const char*>& FieldNames(VSType kind) {
    // The order has to match the indices MakeRecord uses, and the names those Write puts out.
    static const std::vector<const char*> vector2{"x", "y"}, vector3{"x", "y", "z"},
        color{"r", "g", "b", "a"}, rect{"x", "y", "width", "height"}, none{};
    switch (kind) {
        case VSType::Vector2:
            return vector2;
        case VSType::Vector3:
            return vector3;
        case VSType::Color:
            return color;
        case VSType::Rect:
            return rect;
        default:
            return none;
    }
}

// Expects as many numbers as FieldNames lists for the kind, since the indices are not checked;
// ParseRecord sizes the list that way.
VSValue MakeRecord(VSType kind, const std::vector<float>& f) {
    switch (kind) {
        case VSType::Vector2:
            return engine::Vec2{f[0], f[1]};
        case VSType::Vector3:
            return engine::Vec3{f[0], f[1], f[2]};
        case VSType::Color:
            return engine::Color{f[0], f[1], f[2], f[3]};
        case VSType::Rect:
            return engine::Rect{f[0], f[1], f[2], f[3]};
        default:
            return {};
    }
}

VSValue ParseRecord(const std::string& text, const VSTypeInfo& type) {
    std::string problem;
    // The false argument turns exceptions off, so malformed text comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        problem = "the text is not JSON";
    } else if (!json.is_object()) {
        problem = "a record is a JSON object";
    } else {
        const auto& names = FieldNames(type.kind);
        // Starting from zeros lets {"x":1} read as the Vector2 (1, 0). Fields with other names are
        // ignored.
        std::vector<float> fields(names.size(), 0.f);
        for (size_t i = 0; i < names.size() && problem.empty(); ++i) {
            auto it = json.find(names[i]);
            if (it == json.end()) continue;
            // A field that is present but null or quoted fails here, which rejects the whole
            // record; only an absent field counts as 0.
            if (!it->is_number()) {
                problem = std::string("the field \"") + names[i] + "\" is not a number";
            } else {
                fields[i] = it->get<float>();
            }
        }
        if (problem.empty()) return MakeRecord(type.kind, fields);
    }
    engine::Log::Warning("Parse error json: " + text + " type: " + type.name);
    engine::Log::Warning("mess: " + problem);
    return {};
}

// The caller passes a zero of the right alternative, so later blending still finds the type it
// expects.
VSValue Invalid(const char* kind, const std::string& text, VSValue zero) {
    engine::Log::Warning(std::string("Invalid <") + kind + "> value: " + text);
    return zero;
}

// Names are tried before numbers: with members "A" and "B", the text "B" gives 1. The number form
// is needed to read back what Write makes of an enumeration member, which is held as a plain int.
VSValue ParseEnum(const std::string& text, const VSTypeInfo& type) {
    for (size_t i = 0; i < type.enumNames.size(); ++i) {
        if (type.enumNames[i] == text) return static_cast<int32_t>(i);
    }
    if (auto number = StringExtension::ToInt(text)) return static_cast<int32_t>(*number);
    return Invalid("enum", text, int32_t{0});
}

VSValue ParseBool(const std::string& text) {
    // Any other single character, "0" included, gives false without a warning.
    if (text.size() == 1) return text == "1";
    if (auto value = StringExtension::ToBool(text)) return *value;
    return Invalid("bool", text, false);
}

}  // namespace

VSValue VSValueText::Parse(const std::string& text, const VSTypeInfo& type) {
    // Records leave here, so the default case below is left with kinds that have no text form.
    if (type.IsRecord()) return ParseRecord(text, type);
    switch (type.kind) {
        case VSType::String:
            return text;
        case VSType::Enum:
            return ParseEnum(text, type);
        case VSType::Int:
            if (auto v = StringExtension::ToInt(text)) return static_cast<int32_t>(*v);
            return Invalid("int", text, int32_t{0});
        case VSType::Float:
            if (auto v = StringExtension::ToDouble(text)) return static_cast<float>(*v);
            return Invalid("float", text, 0.f);
        case VSType::Double:
            if (auto v = StringExtension::ToDouble(text)) return *v;
            return Invalid("double", text, 0.0);
        case VSType::Long:
            if (auto v = StringExtension::ToLong(text)) return static_cast<int64_t>(*v);
            return Invalid("long", text, int64_t{0});
        case VSType::Bool:
            return ParseBool(text);
        case VSType::Sprite:
        case VSType::Object:
            // References are stored in the item's referenceValue, so none is the expected answer
            // and no warning is logged.
            return {};
        default:
            engine::Log::Warning("Unsupported type: " + type.name);
            return {};
    }
}

std::string VSValueText::Write(const VSValue& value) {
    // std::visit needs a call that accepts each alternative of VSValue, so a new alternative calls
    // for an overload here.
    struct Writer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return Number(v); }
        std::string operator()(double v) const { return Number(v); }
        // Texts go out without quotes or escapes, matching Parse, which returns them unchanged.
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(engine::Vec2 v) const {
            return "{\"x\":" + Number(v.x) + ",\"y\":" + Number(v.y) + "}";
        }
        std::string operator()(engine::Vec3 v) const {
            return "{\"x\":" + Number(v.x) + ",\"y\":" + Number(v.y) + ",\"z\":" + Number(v.z) +
                   "}";
        }
        std::string operator()(engine::Color c) const {
            return "{\"r\":" + Number(c.r) + ",\"g\":" + Number(c.g) + ",\"b\":" + Number(c.b) +
                   ",\"a\":" + Number(c.a) + "}";
        }
        std::string operator()(engine::Rect r) const {
            return "{\"x\":" + Number(r.x) + ",\"y\":" + Number(r.y) +
                   ",\"width\":" + Number(r.width) + ",\"height\":" + Number(r.height) + "}";
        }
        std::string operator()(const SpritePtr&) const { return ""; }
        std::string operator()(const engine::Ref<engine::Object>&) const { return ""; }
    };
    return std::visit(Writer{}, value);
}

}  // namespace vask::vs2
