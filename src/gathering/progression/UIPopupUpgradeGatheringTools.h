#pragma once
// The tool upgrade popup of the gathering info popup: the experience against the level on
// offer, its stamina fee and description, the tool's picture before and after, and an upgrade
// button that asks the local gathering server when the stamina covers the fee. A granted
// upgrade plays the effects and refreshes after `delayRefresh` seconds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIBasePopup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEmitter.h"
#include "gathering/progression/GatheringProgressionConfig.h"

namespace Dravik::Tessel {

class UIPopupUpgradeGatheringTools : public UIBasePopup {
public:
    static constexpr const char* kUnknown = "?????";
    static constexpr float kDelayRefresh = 2;
    static constexpr float kModelSize = 200;

    std::shared_ptr<const GatheringProgressionConfig> config;
    engine::Ref<engine::GameObject> upFromTF;
    engine::Ref<engine::GameObject> upToTF;
    engine::Ref<engine::ui::Image> expProgress;
    engine::Ref<engine::ui::Text> txtExp;
    engine::Ref<engine::ui::Text> txtLEFee;
    engine::Ref<engine::ui::Text> txtDescription;
    engine::Ref<engine::ui::Button> upgradeButton;
    std::vector<engine::Ref<engine::ParticleEmitter>> upEff;
    float delayRefresh = kDelayRefresh;
    MiniGameType curUpgradeType = MiniGameType::Chopping;
    engine::Ref<engine::GameObject> upFrom;
    engine::Ref<engine::GameObject> upTo;
    std::int32_t upgradeFree = 0;

    using UIBasePopup::Show;
    void Show(MiniGameType type);
    void RefreshUI(MiniGameType type);
    // The player's level and experience of the tool, its pictures and entries; false for a type
    // that is not a tool.
    bool getInfo(MiniGameType type, std::int32_t& level, std::int32_t& exp,
                 std::vector<std::string>& models, std::vector<const ProgressionConfig*>& list);
    void UpgradeClick();
    engine::Routine upgradeEff();

    std::string typeName() const override { return "UIPopupUpgradeGatheringTools"; }

protected:
    void Awake() override;

private:
    void OnAnswer(const std::string& text);
    void Interactable(bool value);
    // A picture of the tool's level under `parent`.
    engine::GameObject* PlaceModel(const std::vector<std::string>& models, std::size_t index,
                                   engine::GameObject* parent);
    void ShowEntry(const ProgressionConfig& entry, std::int32_t exp);
};

}  // namespace Dravik::Tessel
