#pragma once
// One farm of the board's page: plant or sunflower, location, LE rate and LE to harvest, crow,
// land colour, pots and water, the time to harvest or the countdown to cancellation, and the
// buttons to harvest, select, stop the farm or remove a dead plant. One card per page is the
// new-farm card (no record).
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "core/ui/UIBaseItem.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/board/FarmRecord.h"

class UIScreenFarm;

class UIItemCardFull : public UIBaseItem {
public:
    static constexpr engine::Color colorActive = engine::Color::FromBytes(59, 72, 120, 255);
    static constexpr engine::Color colorUnActive = engine::Color::FromBytes(26, 29, 40, 255);
    static constexpr engine::Vec2 kSizeFarm{582, 666};
    static constexpr engine::Vec2 kSizeSlot{475, 666};
    static constexpr float kResize = 0.35f;
    static constexpr int kParticles = 5;

    engine::Ref<engine::ui::RectTransform> boxRemove;
    engine::Ref<engine::ui::Image> btnSeasonNew;
    engine::Ref<engine::ui::RectTransform> boxEffectWater, boxEffectChaseCrow;
    engine::Ref<engine::GameObject> btnRemovePlant;
    engine::Ref<engine::ui::RectTransform> boxThis;
    engine::Ref<engine::ui::RectTransform> boxLe;
    engine::Ref<engine::GameObject> contentTool;
    engine::Ref<engine::ui::Image> crow;
    engine::Ref<engine::ui::Text> txtId, txtLocation, txtInfoLe, txtLe, txtHarvest, txtNotice,
        txtPot, txtWater;
    engine::Ref<engine::ui::Image> imgPlant, imgType, imgRarity, imgLand;
    engine::Ref<engine::GameObject> glowNotice;
    engine::Ref<engine::ui::RectTransform> boxNewFarm, boxInfo;
    engine::Ref<engine::ui::Image> imgHarvest;
    // The stop control of a planted farm's face: OnBtnRemove.
    engine::Ref<engine::GameObject> btnStopFarm;

    engine::Ref<UIScreenFarm> uiScreenFarm;
    std::optional<FarmRecord> data;  // none for the new-farm card
    engine::Ref<engine::ui::Image> imgBoxInfo;
    std::string Id;
    bool isSelected = false;
    bool canRemovePlant = false;

    void Init(int index, const std::optional<FarmRecord>& record, UIScreenFarm* board);
    void UpdateInit(const std::optional<FarmRecord>& record, bool animate);
    // The state updates only; `data` stays as it was.
    void UpdateStatus(const FarmRecord& record);
    void UpdateHasCrow(const FarmRecord& record);
    void UpdateNeedWater(const FarmRecord& record);
    void UpdateTools(const FarmRecord& record);
    void UpdateTimeHarvest(const FarmRecord& record);
    void UpdateStage(const FarmRecord& record);
    void HideInfoCancel();
    void UpdateCancelAt(const FarmRecord& record);

    void SelectFarm(const std::any& payload);
    void OnBtnSelect();
    void OnBtnHarvest();
    void HarvestSuccess(const std::string& reply);
    void ShowEffectHarvest(int amount, int count, std::function<void()> completion);
    void ShowEffectWater();
    void ShowEffectChaseCrow();
    void OnBtnChoseLand();
    void OnBtnRemove();
    void OnBtnRemoveFarm();
    void OnBtnRemovePlant();
    void DeactiveFarmSuccess(const std::string& reply);
    void RemovePlantSuccess(const std::string& reply);

    bool HasRecord() const { return data.has_value(); }
    // The harvest sign is shown on a shown card.
    bool ShowsHarvestSign() const;
    bool HasCancelCountdown() const { return static_cast<bool>(updateCancelAtEnum); }
    bool HasHarvestCountdown() const { return static_cast<bool>(updateTimeHarvest); }

    std::string typeName() const override { return "UIItemCardFull"; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartCancelCountdown(const FarmRecord& record);
    engine::Routine CancelCountdown(FarmRecord record);
    engine::Routine HarvestCountdown(FarmRecord record);
    void StopCancelCountdown();
    void StopHarvestCountdown();
    void SetSelected(bool selected);
    void ResizeBox(engine::Vec2 size);

    engine::RoutineHandle updateTimeHarvest;
    engine::RoutineHandle updateCancelAtEnum;
    bool cancelEnded_ = false;
    bool inCancelStep_ = false;
};
