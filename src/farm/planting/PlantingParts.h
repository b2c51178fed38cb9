#pragma once
// Pieces the planting screens and cards share: the header's slide-in, the element icon slots and
// the toast of the UI root.
#include <string>
#include <vector>

#include "core/ui/UINotice.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PlantingParts {

inline constexpr float kHeaderStartY = 300;
inline constexpr float kHeaderDuration = 0.3f;

// Alpha 0 and y 300 (x kept), its tweens killed, then a fade to 1 and a move to y 0, each over
// 0.3 s with circular ease-out.
void SlideHeaderIn(engine::ui::RectTransform* header, engine::ui::CanvasGroup* group);

// Hides every slot, then shows the icon of each element in order in the next slot.
void FillElementIcons(const std::vector<engine::Ref<engine::ui::Image>>& slots,
                      const std::vector<std::string>& elements);

void Toast(const std::string& title, const std::string& text, UINotice::TypeNotice kind);

}  // namespace PlantingParts
