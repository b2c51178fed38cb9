/*
 * Runs a mining round through callbacks. The controller asks CheckFire before a shot, the miner
 * asks Hit when it meets an item and reports a reeled-in one to OnDragDone; these spend stamina,
 * refuse metal and post to the gathering server. GenerateMap turns the checkpoint row into skills,
 * costs, field and time limit, which StartGame and the callbacks then read, so it has to run
 * before the start. Playing gates both shots and the countdown, while selectedBoom hands clicks
 * from the hook to Update. Server replies and the end of the bag flight come later, so they are
 * bound to the game's lifetime.
 */
#include "minigames/mining/MiningMiniGame.h"

#include "core/foundation/Async.h"
#include "core/foundation/TesselHelper.h"
#include "core/player/UserModel.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/InputService.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"
#include "gathering/progression/GatheringProgressionConfig.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/UIToastFishing.h"
#include "minigames/mining/GoldControl.h"
#include "minigames/mining/MinerControl.h"
#include "minigames/mining/MiningController.h"
#include "minigames/mining/MiningReward.h"
#include "minigames/mining/MiningRowValues.h"

namespace Dravik::Tessel {

void MiningMiniGame::Awake() {
    engine::Wiring(*this)
        .Need("cam", cam)
        .Need("controller", controller)
        .Need("miner", miner)
        .Need("txtTimeCoundowm", txtTimeCoundowm)
        .Need("txtBoomCount", txtBoomCount);
    // Until this has run, generated() hands out its empty list and GenerateMap places no items.
    field_ = std::make_unique<MiningField>(gameObject(), engine::Random::Shared());
    if (controller) {
        // Holds a Ref instead of `this`: once the game has gone it tests false and the shot is
        // refused.
        controller->checkFire = [game = engine::Ref<MiningMiniGame>(this)] {
            return game && game->CheckFire();
        };
    }
    if (miner) {
        // Here a missing game gives true, the opposite of checkFire: nobody is left to object, so
        // the hook keeps the item.
        miner->hit = [game = engine::Ref<MiningMiniGame>(this)](GoldControl& item) {
            return !game || game->Hit(item);
        };
        miner->dragDone = engine::WhileAlive(*this, &MiningMiniGame::OnDragDone);
        miner->controller = controller;
    }
}

void MiningMiniGame::OnDestroy() {
    // Cleared only by the game it names, so destroying an older game leaves a newer one
    // registered.
    if (Instance.get() == this) Instance = nullptr;
}

void MiningMiniGame::SceneStart() {
    BaseSceneStart();
    Instance = this;
    if (EndPanel) EndPanel->gameObject().SetActive(false);
    if (startPanel) {
        startPanel->gameObject().SetActive(true);
        // Set before the tween starts, so the fade runs the full way from 0 to 1.
        startPanel->setAlpha(0);
        engine::Tweens::Fade(*startPanel, 1, kStartFade);
    }
    // While this is false CheckFire refuses shots, and StartGame, which returns at once during
    // play, is able to run.
    Playing = false;
    GenerateMap();
}

// Uses the mining level directly as a zero-based index and clamps it to the table. With 5 entries,
// level 7 logs an error and takes entry 4, and level -1 logs one and takes entry 0.
void MiningMiniGame::ApplyProgressionData() {
    engine::Log::Info("ApplyProgressionData");
    int level = UserModel::Instance().MiningLevel();
    if (!config || config->mining.empty()) {
        // Without a table the struct's defaults and a limit of 60 stand in, so the timer still has
        // something to count.
        levelData = MiningLevelData{};
        levelData.LimitTime = 60;
        engine::Log::Error("Error loading config");
        return;
    }
    const int count = static_cast<int>(config->mining.size());
    if (level >= count) {
        engine::Log::Error("Level out of range");
        level = count - 1;
    } else if (level < 0) {
        engine::Log::Error("Level out of range negative");
        level = 0;
    }
    // A copy: the row's values are written into it, never into the shared table.
    levelData = config->mining[static_cast<size_t>(level)].levelData;
}

const std::vector<engine::Ref<engine::GameObject>>& MiningMiniGame::generated() const {
    // The method returns a reference, so the empty case needs a list that outlives the call.
    static const std::vector<engine::Ref<engine::GameObject>> none;
    return field_ ? field_->generated : none;
}

void MiningMiniGame::GenerateMap() {
    configData = Row("GenerateMap");
    // Without a row the skills, the stamina cost and the level's own time limit stay as they were,
    // and a copy of the ready-made field is used.
    if (!configData) {
        if (!Map.empty() && Map.front()) {
            engine::GameObject& copy = engine::Instantiate(*Map.front(), &gameObject());
            copy.SetActive(true);
        }
        TimeCount(RoundSeconds(LimitTime()));
        return;
    }
    if (field_) field_->Clear();
    // The present stamina cost and time limit go in as fallbacks, so this has to come before the
    // lines that overwrite them.
    const MiningRowValues values =
        MiningRowValues::Read(*configData, ActionStamina, levelData.LimitTime);
    boomSkill = values.boom_skill;
    activeDirectionSkill = values.direction_skill_enable;
    ShowDirectionSkill(activeDirectionSkill);
    ActionStamina = values.action_stamina;
    RedrawBoomCount();
    // Has to precede the TimeCount call at the end, which takes the limit from levelData: a row
    // with 45 then shows 45.
    levelData = values.Apply(levelData);
    if (field_) {
        const float left = cam ? MiningField::LeftOf(*cam) : -MiningField::kEdgeMargin;
        field_->Build(values, {rangeBigStone, rangeDiamond, rangeGiftBox, rangeStone},
                      {metalPrefabs, stonePrefabs, bigStonePrefabs, goldPrefabs, diamondPrefabs},
                      left);
    }
    TimeCount(RoundSeconds(LimitTime()));
}

// Pads the digits and puts the sign in front: 7 gives "07", 120 stays "120" and -5 gives "-05".
std::string MiningMiniGame::TwoDigits(int value) {
    const bool negative = value < 0;
    // Widened before the sign is turned, because the lowest int has no positive counterpart in an
    // int.
    std::string digits = std::to_string(negative ? -static_cast<long long>(value) : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

void MiningMiniGame::TimeCount(int seconds) {
    _TimeCount = seconds;
    if (txtTimeCoundowm) txtTimeCoundowm->setText(TwoDigits(seconds));
    // The bound is exclusive: 16 is still state 0 and 15 is state 1. The state is written only on
    // a change, so most ticks leave it alone.
    const int state = seconds < kWarningBelow ? 1 : 0;
    if (timeState && timeState->state() != state) timeState->setState(state);
}

int MiningMiniGame::LE() const {
    return UserModel::Instance().UserStamina();
}

void MiningMiniGame::LE(int value) {
    UserModel::Instance().UserStamina(value);
}

int MiningMiniGame::Gold() const {
    return UserModel::Instance().UserGold();
}

void MiningMiniGame::Gold(int value) {
    UserModel::Instance().UserGold(value);
}

void MiningMiniGame::StartGame() {
    if (Playing) return;
    // From the base speeds each time: a second start does not raise them again.
    if (miner) miner->ApplySpeedUp(levelData.hookStengthIncreasePercent);
    // Goes back to the full limit, since a round that has timed out leaves 0 behind.
    TimeCount(RoundSeconds(LimitTime()));
    // An earlier countdown has to stop first; two running together would take two seconds off for
    // each one that passes.
    StopRoutine(countDownRoutine);
    countDownRoutine = StartRoutine(CountDown());
    if (startPanel) {
        engine::Tweens::Fade(*startPanel, 0, kStartPanelOut)
            .OnComplete(engine::WhileAlive(*startPanel, [](engine::ui::CanvasGroup& panel) {
                panel.gameObject().SetActive(false);
            }));
    }
    // The countdown waits a second before it looks at this flag, so setting it after the routine
    // has started loses no tick.
    Playing = true;
}

// Ticks once a second and idles while Playing is false. The first wait keeps the full limit on
// show for a second: from 2 the timer reads 1 after one second and 0 after two, and Timeout runs
// at the third.
engine::Routine MiningMiniGame::CountDown() {
    co_await engine::WaitSeconds(1);
    while (true) {
        if (Playing) {
            if (TimeCount() > 0) {
                TimeCount(TimeCount() - 1);
            } else {
                Timeout();
                co_return;
            }
        }
        co_await engine::WaitSeconds(1);
    }
}

void MiningMiniGame::Timeout() {
    // Switched off before OnTimeout, so that code it runs already finds shots refused.
    Playing = false;
    OnTimeout();
    Toast("Info", kTimeoutText, false);
}

// Needs a running trip with a toast; without either the message is dropped quietly.
void MiningMiniGame::Toast(const char* title, const std::string& text, bool error) {
    GatheringManager* trip = Trip("toast");
    if (!trip || !trip->toast) return;
    trip->toast->Show(title, text,
                      error ? UINotice::TypeNotice::Error : UINotice::TypeNotice::Info);
}

// True means the stamina has already been taken, so ask once per shot. The refusals come before
// the payment and cost nothing. At a cost of 3, a player with 3 fires and is left with 0, while
// one with 2 sees the not-enough notice.
bool MiningMiniGame::CheckFire() {
    // While a boom is selected the click belongs to Update, which looks for a stone under it.
    if (selectedBoom) return false;
    // A press on the interface must not drop the hook as well.
    if (Helper::IsPointerOverGameObject()) return false;
    if (engine::ui::EventSystem::Current().alreadySelecting()) return false;
    if (!Playing) return false;
    // A shot that cannot leave (hook out, time slowed) is never paid for.
    if (controller && !controller->CanFire()) return false;
    if (LE() >= ActionStamina) {
        LE(LE() - ActionStamina);
        return true;
    }
    if (GatheringManager* trip = Trip("CheckFire")) trip->ShowNotEnoughStamina();
    engine::Log::Info("not rnough le");
    return false;
}

bool MiningMiniGame::Hit(GoldControl& item) {
    // The metalBarrel flag comes from the row's enable_mining_chest cell through
    // MiningRowValues::Apply, or from the level's table entry when there is no row.
    if (item.type == MiningItemType::Metal && !levelData.metalBarrel) {
        Toast("Error", "Upgrade Your tool to Mining Metal Barrel", true);
        return false;
    }
    return true;
}

// Sends two independent requests: one posts the item and may open the reward popup, the other
// claims the rock and starts the bag effect. Neither waits for the other, so don't rely on the
// order of their replies.
void MiningMiniGame::OnDragDone(engine::Ref<GoldControl> item) {
    GatheringServer& server = GatheringServer::Instance();
    StartRoutine(server.PostMiningGold(
        item,
        engine::WhileAlive(*this,
                           [](MiningMiniGame& game, const std::string& reply) {
                               engine::Log::Info("reward: " + reply);
                               game.CheckReward(reply);
                           }),
        {}));
    // Every landed item puts one rock in the bag, whatever its kind.
    server.ClaimGold(-1,
                     engine::WhileAlive(*this,
                                        [](MiningMiniGame& game, const std::string& reply) {
                                            game.CollectItem_Success(reply, {});
                                        }),
                     {}, this);
}

void MiningMiniGame::CheckReward(const std::string& reply) {
    const MiningReward reward = MiningReward::Read(reply);
    if (reward.empty()) return;
    GatheringManager* trip = Trip("CheckReward");
    UIRewardPopup* popup = trip ? trip->rewardPopup.get() : nullptr;
    if (!popup) {
        engine::Log::Info("CheckReward: no reward popup");
        return;
    }
    // The key flag is copied into the callback because `reward` is a local that is gone by the
    // time the popup calls back.
    popup->Show(reward.rewards, [game = engine::Ref<MiningMiniGame>(this), key = reward.key] {
        if (!key) return;
        // The key still counts when the game has gone before the claim.
        if (game)
            game->ClaimKey(nullptr);
        else
            SetSkipFree();
    });
}

void MiningMiniGame::ClaimKey(engine::GameObject* key) {
    // Null when the claim comes from the popup, where there is no key object to remove.
    if (key) engine::Destroy(key);
    OnGetKey();
}

void MiningMiniGame::CollectItem_Success(const std::string& reply,
                                         engine::Ref<engine::GameObject> item) {
    BaseMiniGame::CollectItem_Success(reply, item);
    TweenEff();
}

void MiningMiniGame::TweenEff() {
    if (!stoneEff || !beginPos || !target1) return;
    engine::Transform& effect = *stoneEff;
    namespace T = engine::Tweens;
    // A rock still flying for the previous item is stopped first. Otherwise two sequences would
    // move the same transform, and the older one's end would hide it in mid-flight.
    T::KillTarget(effect);
    effect.setLocalScale({0, 0, 0});
    effect.setPosition(beginPos->position());
    effect.gameObject().SetActive(true);
    GatheringManager* trip = GatheringManager::Instance.get();
    // Without a trip bag both legs end at target1, so the rock rests there until it is hidden.
    const engine::Vec3 bag =
        trip && trip->travelBagPos ? trip->travelBagPos->position() : target1->position();
    // With the default times the rock grows and moves for 0.2 s, rests 0.1 s and flies 0.5 s, 0.8
    // s in all. SetTarget ties the sequence to the rock, which is how KillTarget finds it on the
    // next call.
    T::NewSequence()
        .Append(T::Move(effect, target1->position(), timeTarget1))
        .Join(T::Scale(effect, 1, timeTarget1))
        .AppendInterval(delayMoveToBag)
        .Append(T::Move(effect, bag, timeTarget2).SetEase(engine::Ease::OutCubic))
        .AppendCallback(engine::WhileAlive(*this, &MiningMiniGame::EffectArrived))
        .SetTarget(effect);
}

void MiningMiniGame::EffectArrived() {
    if (stoneEff) stoneEff->gameObject().SetActive(false);
    // Looked up again, because the trip may have ended during the flight.
    GatheringManager* trip = GatheringManager::Instance.get();
    if (trip && trip->travelBagEff) trip->travelBagEff->Play();
}

// A negative count means locked and gives a message; 0 means used up and just keeps the selection
// off; above 0 each press flips it.
void MiningMiniGame::SelectBoom() {
    if (boomSkill < 0) {
        Toast("Error", "Upgrade your skill to use Boom", true);
        return;
    }
    selectedBoom = boomSkill > 0 ? !selectedBoom : false;
    if (boomSkillSelected) boomSkillSelected->SetActive(selectedBoom);
    if (selectedBoom) Toast("Info", "Click on Stone to destroy!", false);
}

// A hit does not end the selection, so with 2 booms two stones can be blown up in a row without
// pressing the button again.
void MiningMiniGame::Update() {
    if (!selectedBoom || !engine::Input::GetMouseButtonDown(0) || !cam) return;
    const engine::Vec3 point = PointerWorld();
    GoldControl* item = MiningField::ItemAt({point.x, point.y});
    engine::Log::Info(item ? "hit" : "not hit");
    if (!item) return;
    engine::Log::Info("hit gold");
    BoomTheStone(item);
}

engine::Vec3 MiningMiniGame::PointerWorld() const {
    if (!cam) return {};
    const engine::Vec2 screen = engine::Input::mousePosition();
    const engine::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The depth is forced to 0, where the scene places its items, so the boom effect does not
    // appear at the camera's own depth.
    return {world.x, world.y, 0};
}

void MiningMiniGame::BoomTheStone(GoldControl* item) {
    // Big stones carry the type Stone too and can be blown up. A click on another kind costs no
    // boom.
    if (boomSkill <= 0 || !item || item->type != MiningItemType::Stone) return;
    if (destroyStoneEff) {
        engine::GameObject& effect = engine::Instantiate(*destroyStoneEff, &gameObject());
        effect.transform().setPosition(PointerWorld());
        effect.SetActive(true);
        // Three seconds outlast the scene's effect, whose 0.5 s emission and 0.8 s longest
        // particle life end within 1.3 s.
        engine::Destroy(&effect, kBoomEffectLife);
    }
    boomSkill -= 1;
    if (boomSkill <= 0) {
        boomSkill = 0;
        // Until this runs CheckFire still refuses, so the click that spent the last boom cannot
        // drop the hook too.
        zq::Async::Call(engine::WhileAlive(*this, &MiningMiniGame::ClearBoomSelection),
                        kBoomDeselectDelay);
    }
    // The stone on the hook: its reel ends empty-handed.
    if (miner && miner->_gold.get() == &item->gameObject()) miner->_gold = {};
    engine::Destroy(&item->gameObject());
    RedrawBoomCount();
}

void MiningMiniGame::ClearBoomSelection() {
    selectedBoom = false;
    if (boomSkillSelected) boomSkillSelected->SetActive(false);
}

void MiningMiniGame::RedrawBoomCount() {
    // A locked skill is stored as -1 but reads "X0", the same as one used up.
    if (txtBoomCount) txtBoomCount->setText("X" + std::to_string(boomSkill < 0 ? 0 : boomSkill));
}

void MiningMiniGame::ShowDirectionSkill(bool shown) {
    if (directionSkill) directionSkill->SetActive(shown);
    if (directionSkillSelected) directionSkillSelected->SetActive(shown);
}

void MiningMiniGame::SelectDirectionSkill() {
    if (!activeDirectionSkill) {
        Toast("Error", "Upgrade your tool to use direction skill", true);
        return;
    }
    // The ring's own state serves as the on/off flag, which works because ShowDirectionSkill sets
    // the ring and the arrow alike.
    ShowDirectionSkill(!(directionSkillSelected && directionSkillSelected->activeSelf()));
}

}  // namespace Dravik::Tessel
