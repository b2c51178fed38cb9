#pragma once
// The player's gathering info popup: one segmented level row per tool, refreshed when shown and,
// while open, whenever a tool level changes.
#include <any>
#include <memory>
#include <string>

#include "core/ui/UIBasePopup.h"
#include "engine/scene/Ref.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/progression/UserProgressionInfoUI.h"

namespace Dravik::Tessel {

class GatheringUserInfoPopup : public UIBasePopup {
public:
    std::shared_ptr<const GatheringProgressionConfig> config;
    engine::Ref<UserProgressionInfoUI> chopping;
    engine::Ref<UserProgressionInfoUI> mining;
    engine::Ref<UserProgressionInfoUI> fishing;

    void Show() override;
    void Refresh();

    std::string typeName() const override { return "GatheringUserInfoPopup"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelChanged(const std::any& value);
};

}  // namespace Dravik::Tessel
