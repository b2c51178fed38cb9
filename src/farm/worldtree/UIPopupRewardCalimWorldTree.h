#pragma once
// The reward of one milestone of the world tree, as one line of text. Claim opens the reward's
// sun box first when it holds one (a count of at least 1 and some content), then refreshes the
// world tree screen.
#include <string>

#include <nlohmann/json.hpp>

#include "core/ui/UIBasePopup.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "farm/worldtree/WorldTreeRecords.h"

class UIPopupRewardCalimWorldTree : public UIBasePopup {
public:
    engine::Ref<engine::ui::Text> txtReward;
    // The sun box of the reward shown; null when it has none.
    nlohmann::ordered_json sunBoxReward;

    void Show(const nlohmann::ordered_json& reward);
    std::string CovertRewar(const nlohmann::ordered_json& reward);
    void OnBtnClaim();

    std::string typeName() const override { return "UIPopupRewardCalimWorldTree"; }

protected:
    void Awake() override;

private:
    using UIBasePopup::Show;
};
