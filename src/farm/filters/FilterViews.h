#pragma once
// The filter widgets' rows and the plant filter popup, built in code the way a scene editor
// would lay them out.
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "farm/filters/FilterItem.h"

namespace Dravik::Tessel {
class UIFilterPopup;
class MarketLeDisplayConfig;
}  // namespace Dravik::Tessel

namespace FilterViews {

// A row w x h at (x, y) from the parent's top-left: its picture on the left (when `withIcon`),
// its caption and a check box on the right. The row starts unticked.
Dravik::Filter::FilterItem& MakeFilterRow(engine::GameObject& parent, const std::string& name,
                                          float x, float y, float w, float h,
                                          const std::string& caption, bool withIcon);

// The plant filter popup, closed.
Dravik::Tessel::UIFilterPopup& BuildFilterPopup(
    engine::GameObject& canvas, std::shared_ptr<Dravik::Tessel::MarketLeDisplayConfig> display);

}  // namespace FilterViews
