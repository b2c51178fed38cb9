#pragma once
// The app's display asset of materials, rarities and elements, read from its file with the UI's
// pictures. A missing or damaged file logs an error and gives an empty asset (lookups answer
// null, and the views keep their plain look).
#include <memory>

#include "farm/market/MarketLeDisplayConfig.h"

namespace Dravik::Tessel {

std::shared_ptr<MarketLeDisplayConfig> LoadMarketDisplayAsset();

}  // namespace Dravik::Tessel
