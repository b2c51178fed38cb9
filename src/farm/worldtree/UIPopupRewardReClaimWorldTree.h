#pragma once
// Yesterday's rewards of the world tree, one row each (centred for three or fewer, from the top
// left for more). Claim opens its sun boxes one after another, refreshing the world tree screen
// after each, or refreshes at once when there are none.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ui/UIBasePopup.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UIPopupRewardReClaimWorldTree : public UIBasePopup {
public:
    static constexpr std::size_t kCentredUpTo = 3;

    std::vector<engine::Ref<engine::ui::Text>> txtRewards;
    // Null when yesterday's reward holds no sun box.
    nlohmann::ordered_json sunBoxs;
    std::int32_t indexSunBox = 0;

    void Show(const nlohmann::ordered_json& data);
    void CovertRewardYesterday(const nlohmann::ordered_json& rewards,
                               const nlohmann::ordered_json& sunBoxes);
    static int GetLevelReward(const nlohmann::ordered_json& reward);
    static std::string CovertRewar(const nlohmann::ordered_json& reward);
    void OnBtnClaim();
    void OpenNextSunBox();

    std::string typeName() const override { return "UIPopupRewardReClaimWorldTree"; }

private:
    using UIBasePopup::Show;
    bool HasBoxAt(std::int32_t index) const;
};
