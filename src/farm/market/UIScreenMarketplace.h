#pragma once
// The marketplace listings over the farm board, in three tabs: lands (0), plants (1) and mother
// trees (2). Each showing or tab change clears the rows at once and asks for the tab's first ten
// offers; the rows then grow in one after another while the list slides back into view. A reply
// to a tab no longer shown (or to a screen since hidden) is dropped.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class UIToggle;

class UIScreenMarketplace : public engine::Component {
public:
    static constexpr int kTabLands = 0;
    static constexpr int kTabPlants = 1;
    static constexpr int kTabMotherTrees = 2;
    static constexpr int kLimit = 10;
    static constexpr float kFillX = 1000;
    static constexpr float kSlideTime = 0.3f;

    engine::Ref<engine::GameObject> prefabPlants;
    engine::Ref<engine::GameObject> prefabLands;
    engine::Ref<engine::ui::RectTransform> contentList;
    int typeCurrent = 1;
    // The lands tab of the app's tab row.
    engine::Ref<UIToggle> toggleLand;

    void Show();
    void Hide();
    void Filter(int tab);
    void OnBtnToggle(int tab);
    void OnBtnFilter();
    void OnBtnBack();
    void LoadLandsFilter(const std::string& reply);
    void LoadPlantsFilterV2(const std::string& reply);

    // The request the screen last sent; a reply carries it back and is dropped when it is older.
    int lastAsked() const { return asked_; }

    std::string typeName() const override { return "UIScreenMarketplace"; }

protected:
    void Awake() override;

private:
    void DestroyRows();
    void MoveAway();
    void SlideBack();
    bool Current(int ticket) const;

    int asked_ = 0;
};
