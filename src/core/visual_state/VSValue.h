#pragma once
// The values a visual state records: plain values (flags, numbers, texts, enumeration members),
// records (vectors, colours, rectangles) and references (sprites, engine objects).
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace vask::vs2 {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// monostate is "none". Enumeration members are held as their int value.
using VSValue =
    std::variant<std::monostate, bool, int32_t, float, double, int64_t, std::string, engine::Vec2,
                 engine::Vec3, engine::Color, engine::Rect, SpritePtr, engine::Ref<engine::Object>>;

enum class VSType {
    None,
    Bool,
    Int,
    Float,
    Double,
    Long,
    String,
    Enum,
    Vector2,
    Vector3,
    Color,
    Rect,
    Sprite,       // a reference
    Object,       // a reference to an engine object
    Unsupported,  // a type no stored text can give
};

struct VSTypeInfo {
    VSType kind = VSType::None;
    std::string name;                    // for log lines ("int", "Vector2", "ImageType" ...)
    std::vector<std::string> enumNames;  // Enum: the members in value order

    bool IsRecord() const {
        return kind == VSType::Vector2 || kind == VSType::Vector3 || kind == VSType::Color ||
               kind == VSType::Rect;
    }
    bool IsReference() const { return kind == VSType::Sprite || kind == VSType::Object; }

    static VSTypeInfo Of(VSType kind);
    static VSTypeInfo Enum(std::string name, std::vector<std::string> members) {
        return {VSType::Enum, std::move(name), std::move(members)};
    }
};

// One stored value of a recorded property: a text, or a reference for reference properties.
struct PropertyItem {
    std::string jsonValue;
    VSValue referenceValue;  // a SpritePtr or an engine object Ref
};

template <class T>
const T* As(const VSValue& value) {
    return std::get_if<T>(&value);
}

inline bool IsNone(const VSValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

}  // namespace vask::vs2
