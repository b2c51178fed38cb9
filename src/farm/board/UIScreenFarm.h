#pragma once
// The player's home screen: the LE and token balances, a row of farm cards paged ten farms at a
// time, the harvest-all button and the tool bar. It asks the backend for everything it shows when
// shown and after every action, keeps the cached farming totals current during harvests, and
// turns a tool-slot press into an apply-tool request.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/ui/UIBaseScreen.h"
#include "core/ui/UIPage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "farm/board/FarmPage.h"
#include "farm/board/UIFarmTools.h"
#include "farm/board/UIItemCardFull.h"

class UIScreenFarm : public UIBaseScreen {
public:
    static constexpr float kHeaderStartY = 300;
    static constexpr float kHeaderDuration = 0.3f;
    static constexpr float kFadeIn = 1.f;
    static constexpr float kCount = 0.5f;

    engine::Ref<engine::ui::ScrollRect> scrollItem;
    engine::Ref<engine::GameObject> boxListFarm;
    engine::Ref<engine::GameObject> boxListFarmEmpty;
    engine::Ref<engine::ui::Image> imgSeasonEmpty;
    engine::Ref<engine::ui::RectTransform> boxLe;
    engine::Ref<engine::ui::HorizontalLayoutGroup> layoutGroup;
    engine::Ref<engine::ui::CanvasGroup> cvGroup;
    engine::Ref<engine::ui::RectTransform> rectHeader;
    engine::Ref<engine::ui::CanvasGroup> cvGroupHeader;
    engine::Ref<UIPage> uiPage;
    engine::Ref<engine::ui::Text> txtLe;
    engine::Ref<engine::ui::Text> txtQbx;
    engine::Ref<engine::ui::RectTransform> contentList;
    engine::Ref<engine::GameObject> btnHarvestAll;
    engine::Ref<UIFarmTools> uiFarmTools;
    std::vector<engine::Ref<UIItemCardFull>> uiItemCardFullList;
    int offsetPage = 0;
    std::map<std::string, int> filters;

    void Show() override;
    void Hide() override;
    void ShowAnimation();

    void SelectFarm(const std::any& payload);
    void RequestApplyTool(const std::any& payload);
    void UserTokenQBXChanged(const std::any& payload);
    void UserInfoChanged(const std::any& payload);

    void OnBtnNewFarm();
    void OnBtnFilter();
    void OnBtnSetting();
    void OnBtnHarvestAll();
    void OnBtnNextPage();
    void OnBtnBackPage();
    void OnPageEnd(const std::string& text);
    void SetOffsetPage(int page);

    void RequestLoadFarms();
    // The plant filter's callback: the board reloads, narrowed by the saved filter texts.
    void RequestLoadFarmsFilter();
    void RequestLoadFarmsStats();
    void RequestMyTools();
    // The page again, refreshing the card that shows `farmId` (none when no card shows it).
    void RequestLoadFarmsApply(const std::string& farmId);

    void LoadFarms(const std::string& reply);
    void LoadFarmingStats(const std::string& reply);
    void HarvestAllSuccess(const std::string& reply);
    void ApplyToolSuccess(const std::string& farmId, int toolId, const std::string& reply);
    void LoadFarmsApply(const std::string& farmId, const std::string& reply);

    void HarvestPlant(int amount);
    void DeactiveFarmSuccess(const std::string& reply);
    void UpdateBtnHarvestAll(int total);

    UIItemCardFull* GetFarmSelected() const { return farmSelected.get(); }
    void ClearFarmSelected() { farmSelected = nullptr; }
    int GetOffsetPage() const { return offsetPage; }
    // The card that shows the farm `farmId` on this page, or none.
    UIItemCardFull* CardOfFarm(const std::string& farmId) const;

    std::string typeName() const override { return "UIScreenFarm"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HideAllCards();
    void ResetContentX();
    void Relayout();
    void CountTo(engine::ui::Text& label, int value);
    void ReloadAfterAction();

    engine::Ref<UIItemCardFull> farmSelected;
    bool cardsGathered_ = false;
};
