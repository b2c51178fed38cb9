#pragma once
// The mining game's root. At the scene start it takes the player's mining level, reads the
// checkpoint row (its values go into the game's own copy of the level's data), builds the field
// and shows the time limit; the start button starts the countdown and play. A shot pays the
// row's stamina; a landed item goes to the local gathering server, whose reward shows in the
// trip's popup (the key on its claim) and whose rock reaches the bag with the fly-to-bag effect.
// The boom blows up plain stones; the direction skill only toggles its look. The time-out makes
// the next skip free of its fee.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "farm/shop/UIBuySunBox.h"
#include "gathering/config/SheetConfigData.h"
#include "minigames/frame/BaseMiniGame.h"
#include "minigames/mining/MiningDataServer.h"
#include "minigames/mining/MiningField.h"
#include "minigames/mining/MiningLevelData.h"
#include "minigames/mining/RangeItemPos.h"

namespace engine {
class Camera;
class ParticleEmitter;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
namespace vask::vs2 {
class VisualState;
}

namespace Dravik::Tessel {

class GoldControl;
class MinerControl;
class MiningController;

class MiningMiniGame : public BaseMiniGame {
public:
    static constexpr int kWarningBelow = 16;  // seconds left from which the timer warns
    static constexpr float kStartFade = 1;
    static constexpr float kStartPanelOut = 0.1f;
    static constexpr float kBoomEffectLife = 3;
    static constexpr float kBoomDeselectDelay = 1;
    static constexpr const char* kTimeoutText = "Timeout mining";

    // Set by the scene.
    engine::Ref<vask::vs2::VisualState> timeState;  // 1 while fewer than 16 s are left
    MiningLevelData levelData;
    inline static engine::Ref<MiningMiniGame> Instance;
    engine::Ref<MiningDataServer> dataServer;
    engine::Ref<engine::ui::Text> rewardGold, txtGold, txtLE;
    engine::Ref<engine::Transform> targetGold, targetLE;
    engine::Ref<engine::Camera> cam;  // its left edge bounds the field
    engine::Ref<engine::ui::CanvasGroup> EndPanel;
    engine::Ref<engine::ui::CanvasGroup> startPanel;
    engine::Ref<UIBuySunBox> rewardBox;
    engine::Ref<engine::Transform> rewardContent;
    // Ready-made fields; the first is copied under the game when there is no checkpoint row.
    std::vector<engine::Ref<engine::GameObject>> Map;
    engine::Ref<engine::ui::Text> txtTimeCoundowm;
    engine::Ref<engine::GameObject> boomSkillSelected;
    engine::Ref<engine::ui::Text> txtBoomCount;
    engine::Ref<engine::GameObject> directionSkill, directionSkillSelected;
    RangeItemPos rangeGiftBox, rangeDiamond, rangeStone, rangeBigStone;
    engine::Ref<engine::Transform> itemSpawnPos;
    // The fly-to-bag effect: from beginPos to target1, then to the trip's bag.
    engine::Ref<engine::Transform> stoneEff, beginPos, target1;
    engine::Ref<engine::ParticleEmitter> travelBagEff;
    engine::Ref<engine::GameObject> destroyStoneEff;  // the boom's effect template
    MiningField::Templates metalPrefabs, stonePrefabs, bigStonePrefabs, goldPrefabs, diamondPrefabs;
    // The hook and its pivot, wired to the game when it wakes.
    engine::Ref<MiningController> controller;
    engine::Ref<MinerControl> miner;

    bool selectedBoom = false;
    int boomSkill = -1;  // booms left; -1: not unlocked
    bool activeDirectionSkill = false;
    engine::RoutineHandle countDownRoutine;
    bool Playing = false;
    std::shared_ptr<SheetConfigData> configData;
    float timeTarget1 = 0.2f;     // first leg of the fly-to-bag effect, seconds
    float timeTarget2 = 0.5f;     // second leg
    float delayMoveToBag = 0.1f;  // pause between the legs

    // Seconds left; writing redraws the timer.
    int TimeCount() const { return _TimeCount; }
    void TimeCount(int seconds);
    // The player's stamina.
    int LE() const;
    void LE(int value);
    int Gold() const;
    void Gold(int value);
    // The time limit: the row's when one was read, else the level's.
    float LimitTime() const { return levelData.LimitTime; }
    // Every item the field placed.
    const std::vector<engine::Ref<engine::GameObject>>& generated() const;

    void ApplyProgressionData() override;
    // The mining game's own field; the frame's map-text form stays, unused (no tile map here).
    using BaseMiniGame::GenerateMap;
    void GenerateMap();
    void StartGame();
    void Timeout();
    // May a shot start; pays its stamina when it may.
    bool CheckFire();
    // May the hook take this item.
    bool Hit(GoldControl& item);
    void OnDragDone(engine::Ref<GoldControl> item);
    void CheckReward(const std::string& reply);
    void ClaimKey(engine::GameObject* key);
    void CollectItem_Success(const std::string& reply,
                             engine::Ref<engine::GameObject> item) override;
    void TweenEff();
    void SelectBoom();
    void BoomTheStone(GoldControl* item);
    void SelectDirectionSkill();

    // The timer's text: at least two digits.
    static std::string TwoDigits(int value);

    std::string typeName() const override { return "MiningMiniGame"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void SceneStart() override;
    void Update() override;

private:
    engine::Routine CountDown();
    void RedrawBoomCount();
    void ClearBoomSelection();
    void ShowDirectionSkill(bool shown);
    void EffectArrived();
    engine::Vec3 PointerWorld() const;
    static void Toast(const char* title, const std::string& text, bool error);

    int _TimeCount = 0;
    std::unique_ptr<MiningField> field_;
};

}  // namespace Dravik::Tessel
