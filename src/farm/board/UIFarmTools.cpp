#include "farm/board/UIFarmTools.h"

#include "core/net/ReplyEnvelope.h"
#include "core/startup/UIMain.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "farm/board/FarmRecord.h"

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
    auto parsed = ReplyEnvelope::Parse(reply);
    if (!parsed || ReplyEnvelope::Status(*parsed) != 0) return;
    const auto& data = ReplyEnvelope::Data(*parsed);
    if (!data.is_array()) return;
    for (auto& slot : uiItemArr) {
        if (!slot) continue;
        nlohmann::ordered_json match;
        for (const auto& tool : data) {
            if (FarmRecord::Integer(tool, "toolId", -1) == slot->toolId) {
                match = tool;
                break;
            }
        }
        slot->Init(match, this);
    }
}

void UIFarmTools::RelayoutNextFrame() {
    if (!UIMain::Instance || !layoutGroup) return;
    engine::Ref<engine::ui::HorizontalLayoutGroup> layout = layoutGroup;
    UIMain::Instance->UpdateCanvas(
        [layout] {
            if (layout) {
                engine::ui::LayoutRebuilder::MarkLayoutForRebuild(
                    engine::ui::Rt(layout->gameObject()));
            }
        },
        -1);
}
