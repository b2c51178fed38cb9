#pragma once
// The world tree all players grow by giving it water: the tree at its level, the water given by
// everybody and by the player, the player's water and LE, the milestones and, when one waits,
// yesterday's reward. Everything comes from the backend and is asked for again after every
// action. Opening it folds the bottom bar; leaving by Back unfolds it and shows the farm board,
// while another screen that replaces it leaves the bar as that screen sets it.
//   opening  header from y 300, status box from x -200, milestones from x 200, all from
//            opacity 0, to their places over 0.3 s (linear, game time)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIBaseScreen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "farm/worldtree/WorldTreeRecords.h"

class UIItemProgressWolrdTree;
class UIPopupconfirmGiveWater;
class UIPopupRewardCalimWorldTree;
class UIPopupRewardReClaimWorldTree;

class UIScreenWorldTree : public UIBaseScreen {
public:
    static constexpr float kHeaderStartY = 300;
    static constexpr float kStatusStartX = -200;
    static constexpr float kProgressStartX = 200;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCountSeconds = 0.5f;
    static constexpr int kToolWater = 3;

    engine::Ref<engine::ui::HorizontalLayoutGroup> layoutGroup;
    engine::Ref<engine::ui::RectTransform> plantBox;
    engine::Ref<UIPopupconfirmGiveWater> uiPopupConfirmGiveWater;
    engine::Ref<UIPopupRewardCalimWorldTree> uiPopupRewardClaim;
    engine::Ref<UIPopupRewardReClaimWorldTree> uiPopupRewardReClaim;
    engine::Ref<engine::ui::RectTransform> rectHeader;
    engine::Ref<engine::ui::CanvasGroup> csGroupHeader;
    engine::Ref<engine::ui::RectTransform> boxStatus;
    engine::Ref<engine::ui::CanvasGroup> cvGroupStatus;
    engine::Ref<engine::ui::RectTransform> boxProgress;
    engine::Ref<engine::ui::CanvasGroup> cvGroupProgress;
    engine::Ref<engine::ui::Image> imgWorldTree;
    engine::Ref<engine::GameObject> spineWorldTree;
    engine::Ref<engine::GameObject> boxYesterday;
    engine::Ref<engine::ui::Text> txtWater;
    engine::Ref<engine::ui::Text> txtLe;
    engine::Ref<engine::ui::Text> txtYourContribution;
    engine::Ref<engine::ui::Text> txtTotalWater;
    std::vector<engine::Ref<UIItemProgressWolrdTree>> uiItems;
    std::vector<std::shared_ptr<const engine::Sprite>> spriteTrees;
    WorldTreeData dataWorldTree;
    std::int32_t yourTotalWater = 0;

    // Opens the screen with a world-tree reply whose status is 0.
    void Show(const std::string& reply);
    void Hide() override;
    void OnBtnBack();
    void OnBtnSetting();
    void OnBtnGiveWater();
    void OnBtnClaimYesterday();
    void ClaimRewardCurrent(std::int32_t type);
    void RequestUpdateDataWorldTree();
    void RequestMyTools();
    void RequestFarmsStats();
    void RequestUpdateAfterClaim();
    void EffectGiveWater(std::int32_t amount);

    void UpdateDataWorldTree(const std::string& reply);
    void LoadMyToolsSuccess(const std::string& reply);
    void LoadFarmingStatsSuccess(const std::string& reply);
    void ClaimRewardSuccess(const std::string& reply);
    void ClaimRewardYesterdaySuccess(const std::string& reply);

    // The picture of a level: index level - 1, level 0 as 1, clamped to the pictures there are.
    static std::size_t TreePictureIndex(int level, std::size_t pictures);
    static bool IsAnimatedLevel(int level) { return level == 5 || level == 6; }

    std::string typeName() const override { return "UIScreenWorldTree"; }

protected:
    void Awake() override;

private:
    using UIBaseScreen::Show;
    void Relayout();
    void ShowTree(int level);
};
