#pragma once
// The planting and assets screen, one class in three copies told apart by their mode: the assets
// screen (lands, plants, mother trees and sunflowers to look at; lands to claim or clean), the
// add-plant screen (plant into a slot the chooser picked) and the create-farm screen (first a
// land, then what to plant on it). One list at a time under tabs, ten to a page, from pooled views.
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UIBaseScreen.h"
#include "core/ui/UIPage.h"
#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/ui/UpdateScrollViewResolution.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "farm/planting/LandRecord.h"
#include "farm/planting/PlantRecord.h"
#include "farm/planting/PooledViews.h"
#include "farm/planting/TypeItemAsset.h"
#include "farm/planting/UIItemLandSetup.h"

class UIScreenCreateFarm : public UIBaseScreen {
public:
    // Tabs.
    static constexpr int kTabLands = 0;
    static constexpr int kTabPlants = 1;
    static constexpr int kTabMotherTrees = 2;
    static constexpr int kTabSunflowers = 3;
    static constexpr int kTabMaterials = 4;

    TypeItemAsset typeItemAsset = TypeItemAsset::SetupFarm;
    engine::Ref<UIPage> uiPage;
    engine::Ref<engine::GameObject> noHere;
    engine::Ref<engine::ui::Text> txtSelected;
    engine::Ref<UIItemLandSetup> uiItemLandSetupChange;  // create-farm copy only
    engine::Ref<engine::ui::RectTransform> rectHeader;
    engine::Ref<engine::ui::CanvasGroup> cvGroupHeader;
    engine::Ref<UIToggle> toggleLand, togglePlant;
    engine::Ref<engine::GameObject> prefabLand, prefabPlant, prefabSunflower, prefabMaterial;
    engine::Ref<engine::ui::ScrollRect> scrollList;
    engine::Ref<UpdateScrollViewResolution> updateResolutionScroll;
    std::optional<LandRecord> dataLandSelected;
    int typeCurrent = -1;
    std::vector<engine::Ref<UIItemLandSetup>> uiItemLandSetUpList;
    std::vector<engine::Ref<engine::GameObject>> allPlantsList;
    engine::Ref<engine::ui::RectTransform> contentList;
    std::string farmIdChosing, landIdChosing;
    bool isAddPlant = false;
    int offsetPage = 0;
    // The row of tabs, so a refused tab can hand the highlight back.
    engine::Ref<UIToggleGroup> tabGroup;

    using UIBaseScreen::Show;
    void Show(bool addPlant, const std::string& landId, const std::string& farmId);
    void Hide() override;
    void OnBtnBack();
    void OnBtnToggle(int index);
    void ChangeTab(int index, bool resetPage);
    void ChangeLand();
    void SelectedLand(const LandRecord& record);

    void RequestLoadMyLands();
    void RequestLoadMyPlants();
    void RequestLoadSunflower();
    void LoadMyLands(const std::string& reply);
    void LoadMyPlants(const std::string& reply);
    void LoadMySunFlowers(const std::string& reply);
    void LoadMyDefaultLand(const std::string& reply);
    void ClaimDefaultLandSuccess(const std::string& reply);

    void RequestCreateFarm(const PlantRecord& record);
    void RequestCreateFarmSunflower(const SunflowerRecord& record);
    void CreateFarmSuccess(const std::string& reply);
    void AddPlantSuccess(const std::string& reply);
    void AddNumberLandSelected(std::int64_t plantType);

    void OnBtnNextPage();
    void OnBtnBackPage();
    void OnPageEnd(const std::string& text);
    void SetOffsetPage(int page);
    void ResetView();

    // The views of a template out on the list now (tests, the look).
    int ViewsOut(const engine::GameObject* prefab) const;

    std::string typeName() const override { return "UIScreenCreateFarm"; }

protected:
    void Awake() override;

private:
    using ReplyHandler = void (UIScreenCreateFarm::*)(const std::string&);
    // Sends a list request whose reply reaches `handler` only while it is the last one asked.
    void RequestList(const char* path, nlohmann::ordered_json query, ReplyHandler handler);
    nlohmann::ordered_json PageQuery() const;
    void RequestCurrentTab();
    void ReturnViews(const engine::Ref<engine::GameObject>& prefab);
    engine::GameObject* TakeView(const engine::Ref<engine::GameObject>& prefab);
    // The land a planting goes to: the slot's land in the add-plant copy, the chosen land in the
    // create-farm copy; nothing when there is none or its id cannot be read.
    std::optional<std::string> PlantingLandId() const;
    void SendPlanting(nlohmann::ordered_json body);
    engine::Routine RefuseTab();

    PooledViews views_;
    int listSerial_ = 0;
};
