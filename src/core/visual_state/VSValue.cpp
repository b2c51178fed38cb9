/*
 * Builds the type description that belongs to a bare kind, pairing it with the name shown in log
 * lines.
 */
#include "core/visual_state/VSValue.h"

namespace vask::vs2 {

VSTypeInfo VSTypeInfo::Of(VSType kind) {
    switch (kind) {
        case VSType::None:
            return {kind, "none", {}};
        case VSType::Bool:
            return {kind, "bool", {}};
        case VSType::Int:
            return {kind, "int", {}};
        case VSType::Float:
            return {kind, "float", {}};
        case VSType::Double:
            return {kind, "double", {}};
        case VSType::Long:
            return {kind, "long", {}};
        case VSType::String:
            return {kind, "string", {}};
        // No member names are known here, so a text parsed with this description can match only as
        // a number; the Enum factory supplies the names.
        case VSType::Enum:
            return {kind, "enum", {}};
        case VSType::Vector2:
            return {kind, "Vector2", {}};
        case VSType::Vector3:
            return {kind, "Vector3", {}};
        case VSType::Color:
            return {kind, "Color", {}};
        case VSType::Rect:
            return {kind, "Rect", {}};
        case VSType::Sprite:
            return {kind, "Sprite", {}};
        case VSType::Object:
            return {kind, "Object", {}};
        case VSType::Unsupported:
            return {kind, "unsupported", {}};
    }
    // Reached by a value outside the enumerators. Without a default label, compilers can point out
    // a kind that has no case.
    return {kind, "unknown", {}};
}

}  // namespace vask::vs2
