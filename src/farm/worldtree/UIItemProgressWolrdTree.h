#pragma once
// One milestone of the world tree: reached or not, and its claim button, claimed mark or
// disabled claim button; the target shows with group separators.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "farm/worldtree/WorldTreeRecords.h"

class UIItemProgressWolrdTree : public engine::Component {
public:
    engine::Ref<engine::GameObject> boxActive;
    engine::Ref<engine::GameObject> boxUnActive;
    engine::Ref<engine::ui::Text> txtWater;
    engine::Ref<engine::GameObject> btnClaim;
    engine::Ref<engine::GameObject> btnClaimed;
    engine::Ref<engine::GameObject> btnUnclaim;
    WorldTreeMilestone json;

    void Init(const WorldTreeMilestone& milestone, bool rewardAvailable);
    void OnBtnClaim();

    std::string typeName() const override { return "UIItemProgressWolrdTree"; }

protected:
    void Awake() override;
};
