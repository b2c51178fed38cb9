/*
 * Reads the display asset's text, parses it and passes it to MarketLeDisplayConfig::Load with a
 * resolver that fetches the UI's sprites; a failed read or parse returns the config still empty,
 * so the caller gets a non-null pointer either way.
 */
#include "farm/market/MarketDisplayAsset.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/ui/views/UiParts.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace Dravik::Tessel {

std::shared_ptr<MarketLeDisplayConfig> LoadMarketDisplayAsset() {
    auto config = std::make_shared<MarketLeDisplayConfig>();
    const auto text = engine::Resources::LoadText(MarketLeDisplayConfig::kAssetPath);
    if (!text) {
        engine::Log::Error(std::string("Market display: cannot read ") +
                           MarketLeDisplayConfig::kAssetPath);
        return config;
    }
    // The false turns off nlohmann's parse exceptions, so malformed text comes back as a discarded
    // value, tested next.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("Market display: the asset is not JSON");
        return config;
    }
    *config = MarketLeDisplayConfig::Load(json, [](const std::string& path) -> DisplaySprite {
        return path.empty() ? nullptr : AppViews::SpriteAt(path.c_str());
    });
    return config;
}

}  // namespace Dravik::Tessel
