#pragma once
// The marketplace listings screen and its two row templates, built in code the way a scene
// editor would lay them out. Built inactive over whatever is below it.
#include "engine/scene/GameObject.h"

class UIScreenMarketplace;

namespace ListingViews {

UIScreenMarketplace& BuildMarketplace(engine::GameObject& canvas);

}  // namespace ListingViews
