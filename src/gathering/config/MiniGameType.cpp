#include "gathering/config/MiniGameType.h"

#include "gathering/config/ConfigCells.h"
#include "values/NumberText.h"

namespace Dravik::Tessel {

std::optional<MiniGameType> ParseMiniGameType(std::string_view text) {
    const std::string_view name = ConfigCells::Trim(text);
    for (const auto& member : EnumMembers<MiniGameType>::kList) {
        if (member.name == name) return member.value;
    }
    // Numbers name only the defined members: any other value would be a node without a scene.
    if (auto number = Dravikon::ParseInt(name)) {
        for (const auto& member : EnumMembers<MiniGameType>::kList) {
            if (static_cast<int>(member.value) == *number) return member.value;
        }
    }
    return std::nullopt;
}

std::string_view MiniGameTypeName(MiniGameType type) {
    return EnumName(type);
}

}  // namespace Dravik::Tessel
