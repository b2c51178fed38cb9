/*
 * Fires the hook at hand-placed items and checks its swing, its way out, the reel back and what
 * reaches the game's callbacks. HookRig wires the miner to its controller and records charges and
 * landed items. A key press asks checkFire before the hook leaves, an item that is met is put to
 * hit, and one that comes home is reported through dragDone. The timings follow from the hook's
 * rest height of 4.69, 6 units a second on the way out and 12 on the way back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MiningTestScene.h"
#include "engine/base/Log.h"
#include "engine/input/InputService.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/LineRenderer.h"
#include "minigames/mining/MinerControl.h"
#include "minigames/mining/MiningController.h"

namespace mining_test {
namespace {

// The pivot at the top of the view, the rope and the hook hanging from it, the sensing ray's
// ends on the hook, and the game's wiring recorded.
struct HookRig {
    explicit HookRig(MiningScene& scene, bool swing = false) : scene(scene) {
        GameObject& pivotObject = GameObject::Create("Origin");
        pivotObject.transform().setPosition({0, 5, 0});
        pivot = &pivotObject.transform();
        GameObject& hookObject = GameObject::Create("Hook", &pivotObject);
        hookObject.transform().setLocalPosition(MinerControl::kRestPosition);
        auto& sprite = hookObject.AddComponent<SpriteRenderer>();
        sprite.sprite = scene.sprites->Get("mining/hook");
        GameObject& ori = GameObject::Create("Ori", &hookObject);
        GameObject& dir = GameObject::Create("Dir", &hookObject);
        dir.transform().setLocalPosition({0, -0.35f, 0});
        GameObject& minerObject = GameObject::Create("Miner");
        auto& rope = minerObject.AddComponent<LineRenderer>();
        rope.widthMultiplier = 0.08f;
        rope.sprite = scene.sprites->Get("mining/rope");
        rope.textureMode = LineTextureMode::Tile;
        miner = &hookObject.AddComponent<MinerControl>();
        miner->Ori = &ori.transform();
        miner->Dir = &dir.transform();
        controller = &minerObject.AddComponent<MiningController>();
        controller->miner = miner;
        controller->_Origin = pivot;
        controller->_Moc = &hookObject.transform();
        controller->_day = &rope;
        miner->controller = controller;
        // The callbacks hold the rig's own address, so the rig must stay where it was built for as
        // long as frames run. Each call is counted and granted.
        controller->checkFire = [this] {
            ++charges;
            return true;
        };
        miner->hit = [](GoldControl& item) { return item.type != MiningItemType::Metal; };
        miner->dragDone = [this](Ref<GoldControl> item) {
            // An empty reference would be recorded as "none", so a landed list that stays empty
            // proves that the callback was not called at all.
            landed.push_back(item ? item->gameObject().name() : "none");
        };
        scene.test.Frame();
        // Without the swing the pivot is set upright, so that shots drop straight down x 0 onto
        // the items. The tween is killed first, or it would go on turning the pivot.
        if (!swing) {
            Tweens::KillTarget(*pivot);
            pivot->setLocalEulerAngles({0, 0, 0});
            scene.test.Run(0.5);  // the smoothed frame time settles
        }
    }

    // Items keep scale 1, unlike the templates, so a stone at y 2 has its top at 2.5. Anything
    // other than metal wears the stone picture, gold included.
    GoldControl& Item(const std::string& name, Vec2 at, MiningItemType type, float weight) {
        GameObject& o = GameObject::Create(name, scene.game);
        o.tag = GoldControl::kTag;
        o.transform().setPosition({at.x, at.y, 0});
        o.AddComponent<SpriteRenderer>().sprite = scene.sprites->Get(
            type == MiningItemType::Metal ? "mining/metal_barrel" : "mining/stone");
        o.AddComponent<BoxCollider>();
        auto& gold = o.AddComponent<GoldControl>();
        gold.type = type;
        gold.streng = weight;
        return gold;
    }

    // A down-arrow press and release over two frames.
    void PressDown() {
        InputEvent key;
        key.kind = InputEvent::Kind::KeyDown;
        key.key = KeyCode::DownArrow;
        Engine::Current().service<InputService>().Queue(key);
        scene.test.Frame();
        key.kind = InputEvent::Kind::KeyUp;
        Engine::Current().service<InputService>().Queue(key);
        scene.test.Frame();
    }

    float HookY() const { return miner->transform().position().y; }

    MiningScene& scene;
    Transform* pivot = nullptr;
    MinerControl* miner = nullptr;
    MiningController* controller = nullptr;
    int charges = 0;
    std::vector<std::string> landed;
};

bool Logged(const LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines()) {
        if (line.text == text) return true;
    }
    return false;
}

// The swing starts near 80, crosses 0 after 0.8 s and reaches -80 after 1.6 s; the way back takes
// as long. The checks need DeltaAngle's signed result to tell the two sides apart.
TEST(Miner, TheSwingTakesThreeSecondsAndAShotPausesIt) {
    MiningScene scene;
    HookRig rig(scene, true);
    auto angle = [&] { return Tweens::DeltaAngle(0, rig.pivot->localEulerAngles().z); };
    EXPECT_NEAR(angle(), 80, 2);
    scene.test.Run(0.8);
    EXPECT_NEAR(angle(), 0, 4);
    scene.test.Run(0.8);
    EXPECT_NEAR(angle(), -80, 2);
    scene.test.Run(1.6);
    EXPECT_NEAR(angle(), 80, 2) << "a whole swing is 3.2 s";

    rig.PressDown();
    EXPECT_TRUE(rig.miner->_isFire);
    const float held = angle();
    scene.test.Run(0.3);
    EXPECT_NEAR(angle(), held, 1e-3f) << "paused while the hook is out";
    EXPECT_EQ(rig.charges, 1);
}

TEST(Miner, ADownArrowShotTakesTheFirstItemAndReelsItBackByItsWeight) {
    MiningScene scene;
    HookRig rig(scene);
    // On the same line as the stone but lower, so it must survive a shot that stops at the first
    // item.
    GoldControl& far = rig.Item("Far", {0, -2}, MiningItemType::Gold, 1);
    rig.Item("Stone", {0, 2}, MiningItemType::Stone, 2);
    LogCapture log;
    rig.PressDown();
    ASSERT_TRUE(rig.miner->_isFire);
    scene.test.Run(0.2);
    EXPECT_TRUE(rig.miner->_isFire);
    EXPECT_NEAR(rig.HookY(), 4.69f - 6 * (0.2f + 1 / 60.f), 0.12f) << "6 units a second";

    // A tap while the hook is out neither shoots nor pays.
    rig.PressDown();
    EXPECT_EQ(rig.charges, 1);

    // From 4.69 to about 2.85 is 1.84 units, or 0.31 s at 6 a second. The cap of 60 frames makes a
    // missed stone fail the next check instead of looping on.
    for (int i = 0; i < 60 && rig.miner->_isFire; ++i)
        scene.test.Frame();
    ASSERT_TRUE(rig.miner->_isBack) << "stopped at the stone's top";
    EXPECT_NEAR(rig.HookY(), 2.5f + 0.35f, 0.25f) << "the reel starts in the frame of the hit";
    EXPECT_EQ(rig.miner->_gold->name(), "Stone");
    EXPECT_EQ(rig.miner->_gold->parent(), &rig.miner->gameObject()) << "rides the hook";
    EXPECT_FLOAT_EQ(rig.miner->resultCollision[0], 2);

    scene.test.Frame();
    scene.Save("hook_reeling");

    scene.test.Run(0.4);  // 2 x 1.84 / 12 = 0.31 s
    EXPECT_TRUE(rig.miner->idle());
    EXPECT_EQ(rig.landed, std::vector<std::string>{"Stone"});
    EXPECT_NEAR(rig.HookY(), 4.69f, 1e-3f);
    scene.test.Frame();
    EXPECT_EQ(FindObjectOfType<GoldControl>(), &far) << "the landed stone is gone";
    EXPECT_TRUE(Logged(log, "IsBack add score"));
}

// The barrel weighs 3, yet after the refusal the hook must reel at weight 1: 1.84 / 12 = 0.15 s,
// not three times that.
TEST(Miner, ARefusedBarrelIsDestroyedAndTheHookComesBackEmpty) {
    MiningScene scene;
    HookRig rig(scene);
    rig.Item("MetalBarrel", {0, 2}, MiningItemType::Metal, 3);
    LogCapture log;
    rig.controller->Fire();
    // The hit comes at about 0.31 s and the light reel ends near 0.46 s, so this wait must stop
    // between the two to catch the hook on its way back.
    scene.test.Run(0.45);
    ASSERT_TRUE(rig.miner->_isBack);
    scene.test.Run(0.3);  // weight 1: 1.84 / 12 s
    EXPECT_TRUE(rig.miner->idle());
    EXPECT_TRUE(rig.landed.empty());
    EXPECT_EQ(FindObjectOfType<GoldControl>(), nullptr);
    EXPECT_TRUE(Logged(log, "Gold null"));
}

TEST(Miner, LeavingTheViewReelsBackOnceAndAnItemDestroyedOnTheWayIsNotReported) {
    MiningScene scene;
    HookRig rig(scene);
    rig.controller->Fire();
    float lowest = rig.HookY();
    for (int i = 0; i < 180 && !rig.miner->_isBack; ++i) {
        scene.test.Frame();
        lowest = std::min(lowest, rig.HookY());
    }
    ASSERT_TRUE(rig.miner->_isBack);
    EXPECT_LT(lowest, -6) << "turned back once out of the view";
    EXPECT_GT(lowest, -6.6f);
    scene.test.Run(1.5);  // weight 1 over about 12 units
    EXPECT_TRUE(rig.miner->idle());
    EXPECT_TRUE(rig.landed.empty());

    // A stone blown up while it is being reeled: the reel ends on the empty path.
    GoldControl& stone = rig.Item("Stone", {0, 2}, MiningItemType::Stone, 4);
    rig.controller->Fire();
    scene.test.Run(0.45);
    ASSERT_TRUE(rig.miner->_isBack);
    // Weight 4 makes the reel last about 0.61 s, so at 0.45 s, some 0.14 s after the hit, the
    // stone is still on the hook.
    Destroy(&stone.gameObject());
    scene.test.Run(1);
    EXPECT_TRUE(rig.miner->idle());
    EXPECT_TRUE(rig.landed.empty());
}

// Two raises of 50 give 9 and 18, which is 6 and 12 times 1.5, and not the 13.5 and 27 of one
// raise on top of another. The raise of 0 brings the base speeds back for the reel that follows.
TEST(Miner, SpeedsComeFromTheBaseSpeedsAndTheReelTimeFollowsWeightAndDistance) {
    MiningScene scene;
    HookRig rig(scene);
    rig.miner->ApplySpeedUp(50);
    rig.miner->ApplySpeedUp(50);
    EXPECT_FLOAT_EQ(rig.miner->fireSpeed, 9);
    EXPECT_FLOAT_EQ(rig.miner->backSpeed, 18);
    rig.miner->ApplySpeedUp(0);

    LogCapture log;
    // The hook rests 0.31 below the pivot, so 3 units are left to reel: 2 x 3 / 12 gives the
    // logged 0.5 s. The two waits end on either side of it, at 0.45 s and 0.55 s.
    rig.miner->transform().setLocalPosition({0, -3.31f, 0});
    rig.miner->BackToOrigin(2);
    EXPECT_EQ(log.Lines().front().text, "time 0.500000");
    scene.test.Run(0.45);
    EXPECT_TRUE(rig.miner->_isBack);
    scene.test.Run(0.1);
    EXPECT_FALSE(rig.miner->_isBack);
}

TEST(Miner, NoShotWhileTheTimeScaleIsNotOne) {
    MiningScene scene;
    HookRig rig(scene);
    Engine::Current().time().timeScale = 0.5f;
    rig.PressDown();
    EXPECT_FALSE(rig.miner->_isFire);
    EXPECT_EQ(rig.charges, 0) << "refused before anything is charged";
    Engine::Current().time().timeScale = 1;
    // The same press now goes through, and the total of one charge shows that the refused press
    // left nothing to pay for.
    rig.PressDown();
    EXPECT_TRUE(rig.miner->_isFire);
    EXPECT_EQ(rig.charges, 1);
}

}  // namespace
}  // namespace mining_test
