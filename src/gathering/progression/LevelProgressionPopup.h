#pragma once
// The level popup of the mini-games: one row per tool, refreshed when shown and, while open,
// whenever a tool level changes.
#include <any>
#include <memory>
#include <string>

#include "core/ui/UIBasePopup.h"
#include "engine/scene/Ref.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/progression/LevelProgressionItem.h"

namespace Dravik::Tessel {

class LevelProgressionPopup : public UIBasePopup {
public:
    std::shared_ptr<const GatheringProgressionConfig> config;
    engine::Ref<LevelProgressionItem> chopping;
    engine::Ref<LevelProgressionItem> mining;
    engine::Ref<LevelProgressionItem> fishing;

    void Show() override;
    void Refresh();

    std::string typeName() const override { return "LevelProgressionPopup"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelChanged(const std::any& value);
};

}  // namespace Dravik::Tessel
