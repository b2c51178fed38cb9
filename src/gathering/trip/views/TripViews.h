#pragma once
// The route-map scene's own views, built in code: the trip toast and the stamina-fee popup.
// Both are built inactive.
#include "engine/scene/GameObject.h"

class UIPopupLE;
class UIToastFishing;

namespace TripViews {

UIToastFishing& BuildToast(engine::GameObject& canvas);
UIPopupLE& BuildPopupLE(engine::GameObject& canvas);

}  // namespace TripViews
