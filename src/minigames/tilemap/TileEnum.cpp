/*
 * Expands the kind list into a constant array of kinds and names, which the lookups in both
 * directions scan from the start.
 */
#include "minigames/tilemap/TileEnum.h"

#include <array>

namespace {

constexpr std::array kKinds = {
#define TESSEL_TILE_ENTRY(name, number) TileKindEntry{TileEnum::name, #name},
    TESSEL_TILE_KINDS(TESSEL_TILE_ENTRY)
#undef TESSEL_TILE_ENTRY
};
// Adding or removing a kind in the list means changing this count too.
static_assert(kKinds.size() == 68);

const TileKindEntry* Find(TileEnum kind) {
    for (const auto& entry : kKinds) {
        if (entry.kind == kind) return &entry;
    }
    return nullptr;
}

}  // namespace

std::span<const TileKindEntry> AllTileKinds() {
    return kKinds;
}

std::string TileEnumName(TileEnum kind) {
    if (const auto* entry = Find(kind)) return std::string(entry->name);
    // Kind 50 gives "50", which `ParseTileEnum` does not turn back into a kind.
    return std::to_string(TileNumber(kind));
}

bool IsTileEnumMember(TileEnum kind) {
    return Find(kind) != nullptr;
}

std::optional<TileEnum> ParseTileEnum(std::string_view name) {
    for (const auto& entry : kKinds) {
        if (entry.name == name) return entry.kind;
    }
    return std::nullopt;
}
