#pragma once
// The picture of a plant or sunflower card: hidden (alpha 0, its box flat) until the picture is
// ready, then a fade over 0.3 s with circular ease-out while the box grows back to its height
// with back ease-out.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace SetupCardLook {

inline constexpr float kDuration = 0.3f;

void HidePicture(engine::ui::CanvasGroup* group, engine::ui::RectTransform* box);
void ShowPicture(engine::ui::CanvasGroup* group, engine::ui::RectTransform* box);

}  // namespace SetupCardLook
