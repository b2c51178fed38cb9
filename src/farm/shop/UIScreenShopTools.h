#pragma once
// The shop: tools and sunflowers for LE, and the LE market's tab. A row per article; Buy opens
// the purchase popup. Opening it folds the bottom bar, shows the tool tab and asks for both
// lists; the LE shown counts to the player model's. Leaving by Back returns to the farm board;
// when another screen replaces the shop, the board stays hidden.
//   header  opacity 0 -> 1 and y 300 -> 0, 0.3 s, circular ease-out (game time)
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/UIBaseScreen.h"
#include "core/ui/UIToggle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIConfirmBuyTool;
class UIItemShopTool;

class UIScreenShopTools : public UIBaseScreen {
public:
    static constexpr float kHeaderStartY = 300;
    static constexpr float kHeaderSeconds = 0.3f;
    static constexpr float kCountSeconds = 0.5f;

    engine::Ref<engine::ui::Text> txtLe;
    engine::Ref<engine::ui::RectTransform> rectHeader;
    engine::Ref<engine::ui::CanvasGroup> cvGroupHeader;
    engine::Ref<UIConfirmBuyTool> uiConfirmBuyTool;
    std::vector<engine::Ref<UIItemShopTool>> uiItemShopToolList;
    std::vector<engine::Ref<UIItemShopTool>> uiItemShopSunFlowerList;
    engine::Ref<engine::GameObject> tabTool;
    engine::Ref<engine::GameObject> tabSunflower;
    engine::Ref<engine::GameObject> tabMarketLE;
    engine::Ref<UIToggle> toggleShop;
    std::int32_t typeCurrent = -1;

    void Show() override;
    void Hide() override;
    // The screen's own Back: hides it and shows the farm board.
    void OnBtnBack();
    void OnBtnToggle(int value);
    void OnBtnSetting();
    void RequestLoadFarmsStats();

    void LoadAvailableToolSuccess(const std::string& reply);
    void LoadSunflowersSuccess(const std::string& reply);
    void LoadFarmingStats(const std::string& reply);

    std::string typeName() const override { return "UIScreenShopTools"; }

protected:
    void Awake() override;

private:
    void CountLe(int value);
};
