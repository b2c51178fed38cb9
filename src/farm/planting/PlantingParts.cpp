/*
 * Shared behaviour of the planting screens: the header's entrance, the element icons and toasts.
 * The functions hold no state of their own and work on the parts the caller passes.
 */
#include "farm/planting/PlantingParts.h"

#include "core/resources/ResourcesController.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/BoardToast.h"

namespace PlantingParts {

namespace Tweens = engine::Tweens;

void SlideHeaderIn(engine::ui::RectTransform* header, engine::ui::CanvasGroup* group) {
    if (group) {
        // Old tweens go first; one still running from an earlier showing would overwrite the start
        // values set next.
        Tweens::KillTarget(*group);
        group->setAlpha(0);
        Tweens::Fade(*group, 1, kHeaderDuration).SetEase(engine::Ease::OutCirc);
    }
    // Header and group are independent: either may be null, and the other still animates.
    if (!header) return;
    Tweens::KillTarget(*header);
    header->setAnchoredPosition({header->anchoredPosition().x, kHeaderStartY});
    Tweens::AnchorPosY(*header, 0, kHeaderDuration).SetEase(engine::Ease::OutCirc);
}

void FillElementIcons(const std::vector<engine::Ref<engine::ui::Image>>& slots,
                      const std::vector<std::string>& elements) {
    // All slots are hidden first, because a pooled card may still show icons of an earlier record.
    for (const auto& slot : slots)
        if (slot) slot->gameObject().SetActive(false);
    auto& registry = ResourcesController::Instance();
    size_t next = 0;
    for (const auto& element : elements) {
        if (next >= slots.size()) break;
        // A null slot still uses up its element: with the second slot null, the second element is
        // not shown and the third goes to the third slot.
        const auto& slot = slots[next++];
        if (!slot) continue;
        slot->gameObject().SetActive(true);
        slot->setSprite(registry.GetSpriteType(element));
    }
}

void Toast(const std::string& title, const std::string& text, UINotice::TypeNotice kind) {
    BoardToast::Show(title, text, kind);
}

}  // namespace PlantingParts
