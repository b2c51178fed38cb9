#pragma once
// The LE market page, built in code the way a scene editor would lay it out: the coming-soon
// banner, the filter column (rarity rows, the all-materials row over three material nodes) and
// the recycling list of listings. Its object is built active under `parent`; the market starts
// only when InitFilter and InitMarket are called.
#include <memory>

#include "engine/scene/GameObject.h"

namespace Dravik::Tessel {
class MarketLeDisplayConfig;
class UILeMarketControl;
}  // namespace Dravik::Tessel

namespace MarketViews {

// Fills the parent's rect.
Dravik::Tessel::UILeMarketControl& BuildLeMarket(
    engine::GameObject& parent, std::shared_ptr<Dravik::Tessel::MarketLeDisplayConfig> display);

}  // namespace MarketViews
