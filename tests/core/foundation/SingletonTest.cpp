/*
 * Three kinds of singleton are exercised through scene loads, duplicates and destruction: one kept
 * across scenes, one that goes with its scene, and a plain object outside the engine. Instance()
 * creates what is missing, while TryInstance() only reports what exists, so the tests use the
 * latter to look without side effects. Objects come from registered scenes or are made by hand,
 * and a frame is run before live copies are counted.
 */
#include "core/foundation/EventDispatcher.h"
#include "core/foundation/FoundationTesting.h"
#include "core/foundation/Singleton.h"
#include "core/foundation/SingletonMono.h"
#include "core/foundation/SingletonMonoDontDestory.h"

namespace {

class SoundService final : public SingletonMonoDontDestory<SoundService> {};
class ScenePool final : public SingletonMono<ScenePool> {};
// Skips the base's wake, so that two live copies can meet in Instance().
class UnguardedService final : public SingletonMonoDontDestory<UnguardedService> {
protected:
    void Awake() override {}
};
struct Settings : Singleton<Settings> {
    int value = 0;
};

class SingletonTest : public EngineTest {
protected:
    SingletonTest() {
        // Each load of "Login" builds another SoundService, which is how a persistent service
        // comes to meet a second copy of itself.
        te.engine().scenes().Register("Login", [](engine::Scene&) {
            engine::GameObject::Create("Sound").AddComponent<SoundService>();
        });
        te.engine().scenes().Register("Empty", [](engine::Scene&) {});
    }
    engine::SceneManager& scenes() { return te.engine().scenes(); }
};

TEST_F(SingletonTest, BusIsMadeOnceAndSurvivesSceneLoads) {
    EventDispatcher& bus = EventDispatcher::Instance();
    EXPECT_EQ(bus.gameObject().name(), "EventDispatcher");
    EXPECT_TRUE(bus.gameObject().scene()->isPersistent());
    EXPECT_EQ(&EventDispatcher::Instance(), &bus);

    // "Empty" brings no objects of its own, so whatever is found afterwards has outlived the load.
    scenes().LoadSceneNow("Empty");
    te.Frame();
    EXPECT_EQ(EventDispatcher::TryInstance(), &bus);
    EXPECT_EQ(engine::FindObjectsOfType<EventDispatcher>().size(), 1u);
}

TEST_F(SingletonTest, ReloadedSceneLosesItsNewCopy) {
    scenes().LoadSceneNow("Login");
    SoundService* first = SoundService::TryInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().scene()->isPersistent());

    // The second load wakes a new copy beside the persistent one. The older one must win, since
    // others may already hold references to it, and the duplicate must go without an error in the
    // log.
    scenes().LoadSceneNow("Login");
    te.Frame();
    auto all = engine::FindObjectsOfType<SoundService>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front(), first);
    EXPECT_EQ(&SoundService::Instance(), first);
    EXPECT_EQ(log.Count("[Singleton]"), 0);
}

TEST_F(SingletonTest, TwoLiveCopiesAreReported) {
    auto& a = engine::GameObject::Create("A").AddComponent<UnguardedService>();
    // With the wake step overridden, nothing removes this second copy, so Instance() finds two,
    // reports it and settles on the first.
    engine::GameObject::Create("B").AddComponent<UnguardedService>();
    EXPECT_EQ(&UnguardedService::Instance(), &a);
    EXPECT_EQ(log.Count("[Singleton] Something went really wrong  - there should never be more "
                        "than 1 singleton! Reopenning the scene might fix it."),
              1);
    // The choice is remembered: a second call gives the same object and adds no further line to
    // the log.
    EXPECT_EQ(&UnguardedService::Instance(), &a);
    EXPECT_EQ(log.Count("[Singleton]"), 1);
}

TEST_F(SingletonTest, PerSceneInstanceGoesWithItsScene) {
    ScenePool& first = ScenePool::Instance();
    EXPECT_EQ(first.gameObject().name(), "ScenePool");
    EXPECT_FALSE(first.gameObject().scene()->isPersistent());
    EXPECT_EQ(&ScenePool::Instance(), &first);
    // Ids are compared rather than addresses because the first object is gone after the load, and
    // a new one could be given the same memory.
    const auto firstId = first.instanceId();

    scenes().LoadSceneNow("Empty");
    te.Frame();
    // This check has to come before Instance(), which would create a new pool and hide whether the
    // old one went away.
    EXPECT_EQ(ScenePool::TryInstance(), nullptr);
    ScenePool& second = ScenePool::Instance();
    EXPECT_NE(second.instanceId(), firstId);

    const auto secondId = second.instanceId();
    // Destroying the object directly must also make the singleton forget it, not just a scene
    // load.
    engine::Destroy(&second.gameObject());
    te.Frame();
    EXPECT_NE(ScenePool::Instance().instanceId(), secondId);
}

TEST_F(SingletonTest, PerSceneDuplicateIsDestroyedAndTheOriginalFoundAgain) {
    // The original has to exist before the copy is added, since the later arrival is the one
    // destroyed. Its removal must not clear the original's registration or lead to a third pool.
    ScenePool& original = ScenePool::Instance();
    engine::GameObject::Create("Copy").AddComponent<ScenePool>();
    te.Frame();
    auto all = engine::FindObjectsOfType<ScenePool>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front(), &original);
    EXPECT_EQ(&ScenePool::Instance(), &original);
}

TEST(PlainSingleton, OneInstance) {
    Settings::Instance().value = 5;
    EXPECT_EQ(Settings::Instance().value, 5);
    EXPECT_EQ(&Settings::Instance(), &Settings::Instance());
}

}  // namespace
