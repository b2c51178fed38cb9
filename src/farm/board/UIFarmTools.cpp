/*
 * Matches the slots of the tool bar to the entries of a tools reply by toolId, and starts or ends
 * the slots' animations together.
 */
#include "farm/board/UIFarmTools.h"

#include "core/net/ReplyEnvelope.h"
#include "core/ui/NextFrameLayout.h"
#include "engine/scene/Wiring.h"
#include "farm/board/JsonField.h"

void UIFarmTools::Awake() {
    engine::Wiring(*this).Need("layoutGroup", layoutGroup).Need("uiItemArr", !uiItemArr.empty());
}

void UIFarmTools::Show() {
    for (auto& slot : uiItemArr) {
        if (slot) slot->ShowAnimation();
    }
}

void UIFarmTools::Hide() {
    for (auto& slot : uiItemArr) {
        if (slot) slot->HideAnimation();
    }
}

void UIFarmTools::LoadMyTools(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened) return;
    const auto& data = opened->data();
    if (!data.is_array()) return;
    for (auto& slot : uiItemArr) {
        if (!slot) continue;
        nlohmann::ordered_json match;
        for (const auto& tool : data) {
            // An entry without a readable toolId reads as -1, so it fits no slot with a
            // non-negative id; of duplicates the first wins.
            if (JsonField::Integer(tool, "toolId", -1) == slot->toolId) {
                match = tool;
                break;
            }
        }
        // A slot without an entry is initialised too, with a null JSON value.
        slot->Init(match, this);
    }
}

void UIFarmTools::RelayoutNextFrame() {
    if (layoutGroup) NextFrameLayout::Relayout(engine::ui::Rt(layoutGroup->gameObject()));
}
