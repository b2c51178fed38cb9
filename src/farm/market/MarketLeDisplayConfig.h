#pragma once
// The names, icons and colours of materials, rarities and plant elements that the LE market tab
// and the plant filter show: an authored data asset (assets/market/market_le_display.json), read
// with Load. Each lookup builds its map from its list on first use (a later entry for the same
// key is an authoring error and is skipped with a warning) and answers null for a key it lacks.
//
// JSON: {"types": [{"type": n, "view": "sprite path"}], "rarities": [{"rarity": n,
// "color": "#rrggbb[aa]", "filterDisplay": "sprite path"}], "materials": [{"name": text,
// "materialType": n, "view": "sprite path"}]}
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/foundation/NFT_Type.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "farm/market/MaterialType.h"
#include "farm/market/Rarity.h"

namespace Dravik::Tessel {

using DisplaySprite = std::shared_ptr<const engine::Sprite>;

struct FilterTypeDisplay {
    NFT_Type type = NFT_Type::Dark;
    DisplaySprite view;
};

struct RarityDisplay {
    Rarity rarity = Rarity::Common;
    engine::Color color;
    DisplaySprite filterDisplay;
};

struct MaterialDisplay {
    std::string name;
    MaterialType materialType = MaterialType::Common_Root;
    DisplaySprite view;
};

class MarketLeDisplayConfig {
public:
    static constexpr const char* kAssetPath = "market/market_le_display.json";
    // Turns a sprite path of the asset into a sprite (null when there is none).
    using SpriteResolver = std::function<DisplaySprite(const std::string& path)>;

    std::vector<FilterTypeDisplay> types;
    std::vector<RarityDisplay> rarities;
    std::vector<MaterialDisplay> materials;

    // Reads the asset; entries that are not objects, or name no member, are skipped with a warning.
    static MarketLeDisplayConfig Load(const nlohmann::json& json, const SpriteResolver& sprites);

    const MaterialDisplay* GetMaterial(MaterialType type);
    const RarityDisplay* GetRarity(Rarity rarity);
    const FilterTypeDisplay* GetFilterTypeView(NFT_Type type);
    // Every material's name becomes its kind's member name with "_" as a blank.
    void SetName();

private:
    std::map<MaterialType, std::size_t> dictMaterials;
    std::map<Rarity, std::size_t> dictRarity;
    std::map<NFT_Type, std::size_t> dictNFT_types;
};

}  // namespace Dravik::Tessel
