#pragma once
// The slot chooser: every farm without plant and every free slot of the player's lands, one card
// per place, ten to a page. The whole list comes in one reply and is paged here. Picking a card
// opens the add-plant screen for that place.
#include <string>
#include <vector>

#include "core/ui/UIBaseScreen.h"
#include "core/ui/UIPage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "farm/planting/SlotPlace.h"
#include "farm/planting/UIItemChoseLand.h"

class UIScreenChoseLand : public UIBaseScreen {
public:
    engine::Ref<engine::ui::ScrollRect> scrollItem;
    engine::Ref<engine::GameObject> noHere;
    engine::Ref<engine::ui::RectTransform> rectHeader;
    engine::Ref<engine::ui::CanvasGroup> cvGroupHeader;
    engine::Ref<UIPage> uiPage;
    engine::Ref<engine::ui::RectTransform> contentList;
    std::vector<engine::Ref<UIItemChoseLand>> uiItemCardFullList;
    int offsetPage = 0;
    std::vector<SlotPlace> dataList;

    void Show() override;
    void Hide() override;
    void OnBtnBack();
    void OnBtnNextPage();
    void OnBtnBackPage();
    void OnPageEnd(const std::string& text);
    void RequestLoadChoseLands();
    void LoadChoseLands(const std::string& reply);
    void GenerateData(const nlohmann::ordered_json& reply);
    void LoadFarms();
    void LoadFarmsPage();
    void SetOffsetPage(int page);
    // Gathers the cards from the children of contentList, in child order (once).
    void CreateItem();
    int GetOffsetPage() const { return offsetPage; }

    std::string typeName() const override { return "UIScreenChoseLand"; }

protected:
    void Awake() override;

private:
    void HideAllCards();
    void TurnPage(int page);

    bool cardsGathered_ = false;
    // Bumped by every request and by Hide: a reply to an older one is dropped.
    int requestSerial_ = 0;
};
