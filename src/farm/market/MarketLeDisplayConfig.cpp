/*
 * Turns the asset's JSON into three lists and answers lookups in them by enum value. Load fills
 * the lists in file order through EachEntry, whose callbacks return false for an entry whose
 * number names no member. The getters share Lookup, which indexes a list by position on first use.
 * The lists must therefore be complete before the first getter call: a non-empty index isn't
 * rebuilt when entries are added or moved later.
 */
#include "farm/market/MarketLeDisplayConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Dravik::Tessel {

namespace {

// Compares the number with the enum's own list, so a float, a string or a number without a member,
// such as 9 for MaterialType, gives nullopt and no stray enum value gets into the lists.
template <class Enum>
std::optional<Enum> MemberOf(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    for (const auto& member : EnumMembers<Enum>::kList) {
        if (static_cast<std::int64_t>(member.value) == number) return member.value;
    }
    return std::nullopt;
}

std::string Text(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Calls `read` for each object of the list `key`; logs what it skips.
template <class Read>
void EachEntry(const nlohmann::json& json, const char* key, Read read) {
    auto list = json.is_object() ? json.find(key) : json.end();
    // A list that is missing or not an array is passed over without a warning; only single entries
    // are logged.
    if (!json.is_object() || list == json.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (!entry.is_object() || !read(entry))
            engine::Log::Warning(std::string("MarketLeDisplayConfig: a \"") + key +
                                 "\" entry is skipped: " + entry.dump());
    }
}

// The index of each key's first entry, built once.
template <class Key, class List, class KeyOf>
const typename List::value_type* Lookup(std::map<Key, std::size_t>& dict, const List& list, Key key,
                                        KeyOf keyOf) {
    // An empty map stands for "not built yet". emplace keeps the first index, so a key found at
    // positions 2 and 5 stays at 2.
    if (dict.empty()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!dict.emplace(keyOf(list[i]), i).second)
                engine::Log::Warning(
                    "MarketLeDisplayConfig: a second entry for one key is skipped");
        }
    }
    auto it = dict.find(key);
    // The pointer leads into the caller's vector, so it dangles once that vector grows or is
    // replaced.
    return it == dict.end() ? nullptr : &list[it->second];
}

}  // namespace

MarketLeDisplayConfig MarketLeDisplayConfig::Load(const nlohmann::json& json,
                                                  const SpriteResolver& sprites) {
    MarketLeDisplayConfig config;
    auto sprite = [&](const nlohmann::json& entry, const char* key) {
        const std::string path = Text(entry, key);
        return path.empty() || !sprites ? nullptr : sprites(path);
    };
    EachEntry(json, "types", [&](const nlohmann::json& entry) {
        // A missing "type" becomes a JSON null, which MemberOf rejects, so the entry is skipped
        // like one with a wrong number.
        auto type = MemberOf<NFT_Type>(entry.value("type", nlohmann::json()));
        if (!type) return false;
        config.types.push_back({*type, sprite(entry, "view")});
        return true;
    });
    EachEntry(json, "rarities", [&](const nlohmann::json& entry) {
        auto rarity = MemberOf<Rarity>(entry.value("rarity", nlohmann::json()));
        if (!rarity) return false;
        // When FromHex gives no value the default Color stands in, and the entry is kept.
        config.rarities.push_back(
            {*rarity, engine::Color::FromHex(Text(entry, "color")).value_or(engine::Color{}),
             sprite(entry, "filterDisplay")});
        return true;
    });
    EachEntry(json, "materials", [&](const nlohmann::json& entry) {
        auto type = MemberOf<MaterialType>(entry.value("materialType", nlohmann::json()));
        if (!type) return false;
        config.materials.push_back({Text(entry, "name"), *type, sprite(entry, "view")});
        return true;
    });
    return config;
}

const MaterialDisplay* MarketLeDisplayConfig::GetMaterial(MaterialType type) {
    return Lookup(dictMaterials, materials, type, [](const auto& e) { return e.materialType; });
}

const RarityDisplay* MarketLeDisplayConfig::GetRarity(Rarity rarity) {
    return Lookup(dictRarity, rarities, rarity, [](const auto& e) { return e.rarity; });
}

const FilterTypeDisplay* MarketLeDisplayConfig::GetFilterTypeView(NFT_Type type) {
    return Lookup(dictNFT_types, types, type, [](const auto& e) { return e.type; });
}

// Overwrites the names read by Load, so Common_Root shows as "Common Root". It edits the entries
// in place and leaves their keys alone, so a built index stays valid.
void MarketLeDisplayConfig::SetName() {
    for (auto& material : materials) {
        std::string name(EnumName(material.materialType));
        std::replace(name.begin(), name.end(), '_', ' ');
        material.name = std::move(name);
    }
}

}  // namespace Dravik::Tessel
